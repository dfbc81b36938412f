/*
 * Turns the argument list into an AppOptions, looking each name up in the option table before its
 * value is interpreted. The table keeps the engine's specs in front and the game's behind them,
 * and that split decides whether a value lands in a named field or in the extra map. Parsing stops
 * at the first problem and returns its message with ok false, so the options are only partly
 * filled in then. The game has to add its options to the table before parsing, or they are
 * rejected as unknown.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <set>

namespace engine {
namespace {

// "1280x720" splits at the first x into 1280 and 720. Both sides must be consumed whole, so
// "1280x", "x720" and "1280x720p" fail. The width may already be written when the height is
// rejected.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto parse = [](const char* b, const char* e, int& out) {
        auto [p, ec] = std::from_chars(b, e, out);
        return ec == std::errc() && p == e && out >= 1 && out <= 16384;
    };
    const char* s = text.data();
    return parse(s, s + x, w) && parse(s + x + 1, s + text.size(), h);
}

// Empty when `path` can be read as a script: a file, or a pipe that brings lines. A directory
// reads as nothing and a device such as /dev/zero as one endless line.
std::string ScriptFileProblem(const std::string& path) {
    namespace fs = std::filesystem;
    // Passing an error_code makes a failed lookup come back as a value instead of an exception.
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return {};  // missing: the run says it cannot open it
    if (fs::is_directory(st)) return "--script wants a file, \"" + path + "\" is a directory";
    if (!fs::is_regular_file(st) && !fs::is_fifo(st))
        return "--script wants a file, \"" + path + "\" is a device or socket (\"-\" reads standard input)";
    return {};
}

}  // namespace

std::string AppOptions::Extra(const std::string& name, const std::string& fallback) const {
    auto it = extra.find(name);
    return it == extra.end() ? fallback : it->second;
}

OptionTable::OptionTable() {
    specs_ = {
        {"--headless", "", "no window: offscreen video, dummy audio, 1920x1080, fixed 1/60 s frames"},
        {"--script", "FILE", "run an automation script (\"-\" reads standard input)"},
        {"--data-dir", "DIR", "where the game keeps its data"},
        {"--log", "FILE", "also write the log to FILE"},
        {"--seed", "N", "seed every random draw"},
        {"--fullscreen", "", "fill the display"},
        {"--windowed", "WxH", "window (or headless screen) size in pixels"},
        {"--help", "", "show this list"},
    };
    // Fixes the border between engine and game specs; it must be taken before the first Add, since
    // IsEngineOption trusts the indexes below it.
    engineCount_ = specs_.size();
}

void OptionTable::Add(std::string name, std::string valuePlaceholder, std::string help) {
    if (name.rfind("--", 0) != 0) name = "--" + name;
    // Searching from the border keeps engine specs from being replaced. A game option with an
    // engine name is appended instead, and Find still returns the engine's because it comes first.
    for (size_t i = engineCount_; i < specs_.size(); ++i)
        if (specs_[i].name == name) {
            specs_[i] = {std::move(name), std::move(valuePlaceholder), std::move(help)};
            return;
        }
    specs_.push_back({std::move(name), std::move(valuePlaceholder), std::move(help)});
}

// The pointer goes into the vector, so a later Add can invalidate it.
const OptionSpec* OptionTable::Find(const std::string& name) const {
    for (const auto& s : specs_)
        if (s.name == name) return &s;
    return nullptr;
}

bool OptionTable::IsEngineOption(const std::string& name) const {
    for (size_t i = 0; i < engineCount_; ++i)
        if (specs_[i].name == name) return true;
    return false;
}

std::string OptionTable::Usage(const std::string& program) const {
    std::string u = "usage: " + program + " [options]\n";
    for (const auto& s : specs_) {
        std::string left = "  " + s.name + (s.value.empty() ? "" : " " + s.value);
        // Help text lines up at column 24: "  --script FILE" is 15 characters and gets 9 spaces.
        // Longer names push their help right by two spaces.
        if (left.size() < 24) left.resize(24, ' ');
        else left += "  ";
        u += left + s.help + "\n";
    }
    return u;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args, const OptionTable& table) {
    ParseResult r;
    auto fail = [&](std::string message) {
        r.ok = false;
        r.error = std::move(message);
        return r;
    };
    std::set<std::string> seen;
    AppOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name.rfind("--", 0) != 0) return fail("unexpected argument \"" + name + "\"");
        // Only the first equals sign splits, so "--promo-url=a=b" keeps "a=b" as its value.
        if (auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const OptionSpec* spec = table.Find(name);
        if (!spec) return fail("unknown option " + name);
        // Checked after the split, so "--seed 1 --seed=2" also counts as a repeat.
        if (!seen.insert(name).second) return fail(name + " given twice");
        std::string value;
        if (!spec->value.empty()) {
            if (inlineValue) {
                value = *inlineValue;
            } else {
                if (i + 1 >= args.size()) return fail(name + " needs a value (" + spec->value + ")");
                // Advancing i keeps the loop from reading the value as an option; a value may
                // itself begin with dashes.
                value = args[++i];
            }
            // Catches "--log=" too; an empty string in the options means the option was not given.
            if (value.empty()) return fail(name + " needs a value (" + spec->value + ")");
        } else if (inlineValue) {
            return fail(name + " takes no value");
        }

        if (!table.IsEngineOption(name)) {
            o.extra[name] = value;
        } else if (name == "--headless") {
            o.headless = true;
        } else if (name == "--script") {
            if (value != "-")
                if (std::string problem = ScriptFileProblem(value); !problem.empty()) return fail(problem);
            o.script = value;
        } else if (name == "--data-dir") {
            o.dataDir = value;
        } else if (name == "--log") {
            o.logFile = value;
        } else if (name == "--seed") {
            unsigned long long seed = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            // A sign, trailing text as in "12abc", or a number too large for the type ends up
            // here.
            if (ec != std::errc() || p != value.data() + value.size())
                return fail("--seed wants a non-negative whole number, got \"" + value + "\"");
            o.seed = seed;
        } else if (name == "--fullscreen") {
            o.fullscreen = true;
        } else if (name == "--windowed") {
            if (!ParseSize(value, o.width, o.height))
                return fail("--windowed wants WxH with sides of 1 to 16384 pixels, got \"" + value + "\"");
        } else if (name == "--help") {
            o.help = true;
        }
    }
    // Tested after the loop so the order of the two options does not matter. A positive width
    // proves --windowed was given, because ParseSize accepts nothing below 1 and the default is 0.
    if (o.fullscreen && o.width > 0) return fail("--fullscreen and --windowed exclude each other");
    r.ok = true;
    return r;
}

ParseResult ParseCommandLine(int argc, const char* const argv[], const OptionTable& table) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(args, table);
}

}  // namespace engine
