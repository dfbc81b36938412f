#pragma once
// The program's options. The engine knows its own; the game adds more to the table
// (e.g. "--promo-url URL") and reads them back from AppOptions::extra.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    std::string script;  // file path, "-" for standard input, empty for none
    std::string dataDir;
    std::string logFile;
    std::optional<unsigned long long> seed;
    bool fullscreen = false;
    int width = 0, height = 0;  // --windowed WxH; 0 = the default size
    bool help = false;
    // Options the game registered, by name with the dashes ("--promo-url"); flags map to "".
    std::map<std::string, std::string> extra;

    bool HasScript() const { return !script.empty(); }
    bool ScriptFromStdin() const { return script == "-"; }
    // The extra option's value, or the fallback when it was not given.
    std::string Extra(const std::string& name, const std::string& fallback = {}) const;
};

struct OptionSpec {
    std::string name;   // "--seed"
    std::string value;  // placeholder shown in the usage ("N"); empty for a flag
    std::string help;
};

class OptionTable {
public:
    // Starts with the engine's options.
    OptionTable();
    // A game option; replaces an earlier spec of the same name.
    void Add(std::string name, std::string valuePlaceholder, std::string help);
    const OptionSpec* Find(const std::string& name) const;
    bool IsEngineOption(const std::string& name) const;
    // One line per option, for --help and for errors.
    std::string Usage(const std::string& program) const;

private:
    std::vector<OptionSpec> specs_;
    size_t engineCount_ = 0;
};

struct ParseResult {
    bool ok = false;
    AppOptions options;
    std::string error;  // one line naming the option and what is wrong
};

// args excludes the program name. Accepts "--name value" and "--name=value".
ParseResult ParseCommandLine(const std::vector<std::string>& args, const OptionTable& table);
ParseResult ParseCommandLine(int argc, const char* const argv[], const OptionTable& table);

}  // namespace engine
