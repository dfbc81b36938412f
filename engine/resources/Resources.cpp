/*
 * Maps names of shipped content to file paths and reads text and JSON from them. Every relative
 * path goes through AssetDir, which is worked out on each call, so changing the override affects
 * later lookups at once. Sprites first go through a table of names registered at run time. The
 * readers turn the failures they detect into AssetError carrying the relative name. The override
 * and the table are plain statics without a lock, so they must not be changed while another thread
 * reads them.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {
namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so it is ready even when called during another
// file's static initialization.
std::string& Override() {
    static std::string dir;
    return dir;
}

std::string ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the current directory stands in for the executable's.
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

// The override and the environment variable are read on every call; only the search around the
// executable is fixed after the first time. An empty variable counts as unset.
std::string Resolve() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("LD_ASSET_DIR"); env && *env) return env;
    // Beside the binary in a build tree; under share/ when installed (bin/../share/...).
    // Looked up once: asset paths are asked for on every sprite and sound.
    static const std::string beside = [] {
        const std::string exeDir = ExecutableDir();
        std::error_code ec;
        if (fs::is_directory(exeDir + "/assets", ec)) return exeDir + "/assets";
        // For a binary in /usr/bin this looks under /usr/share.
        const fs::path installed = fs::path(exeDir).parent_path() / "share/little-dishes/assets";
        if (fs::is_directory(installed, ec)) return installed.string();
        // With neither directory present a path is still returned, and the failure shows up when a
        // file is asked for.
        return exeDir + "/assets";
    }();
    return beside;
}

// "/data//" becomes "/data", while a lone "/" is kept so that the root stays a valid path.
std::string StripSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

std::string Resources::AssetDir() { return StripSlash(Resolve()); }

void Resources::SetAssetDir(std::string dir) { Override() = StripSlash(std::move(dir)); }

std::string Resources::Path(std::string_view relative) {
    std::string p = AssetDir();
    p += '/';
    p += relative;
    return p;
}

bool Resources::Exists(std::string_view relative) {
    std::error_code ec;
    // The error_code overload makes a failed query answer false instead of throwing. Directories
    // also give false.
    return fs::is_regular_file(Path(relative), ec);
}

namespace {
std::map<std::string, std::string, std::less<>>& SpriteFiles() {
    static std::map<std::string, std::string, std::less<>> files;
    return files;
}
}  // namespace

// Sprite sizes are cached by name in SpriteInfo, so pointing a known name at another file keeps
// the old size until ClearSpriteInfoCache().
void Resources::SetSpriteFile(const std::string& name, std::string absolutePath) {
    if (absolutePath.empty())
        SpriteFiles().erase(name);
    else
        SpriteFiles()[name] = std::move(absolutePath);
}

std::string Resources::SpritePath(std::string_view name) {
    // A registered name wins over a shipped sprite, and its file is not checked for existence
    // here.
    if (auto it = SpriteFiles().find(name); it != SpriteFiles().end()) return it->second;
    std::string base = "sprites/" + std::string(name);
    if (Exists(base + ".svg")) return Path(base + ".svg");
    if (Exists(base + ".png")) return Path(base + ".png");
    return {};
}

std::string Resources::ReadText(std::string_view relative) {
    std::string file(relative);
    std::error_code ec;
    const std::string full = Path(relative);
    if (!fs::exists(full, ec)) throw AssetError(file, "missing");
    if (!fs::is_regular_file(full, ec)) throw AssetError(file, "not a regular file");
    std::ifstream in(full, std::ios::binary);
    if (!in) throw AssetError(file, "cannot be opened");
    std::ostringstream text;
    // An empty file yields an empty string: inserting nothing sets failbit on `text` only, and the
    // check below looks at `in`.
    text << in.rdbuf();
    if (in.bad()) throw AssetError(file, "read failed");
    return text.str();
}

nlohmann::json Resources::ReadJson(std::string_view relative) {
    std::string text = ReadText(relative);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Parse errors and number overflows ("1e309", out_of_range.406) alike: the fault is in
        // this file, whichever file asked for it. e.what() carries
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
        std::string what = e.what();
        // Drops the library's bracketed prefix; a message without one is kept whole.
        if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
        throw AssetError(std::string(relative), "malformed JSON: " + what);
    }
}

}  // namespace engine
