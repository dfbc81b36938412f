#pragma once
// Where the promotion feed lives: `--promo-url URL` on the command line, else a line
// `promo-url=URL` in settings.txt in the data directory. Neither: no online load.
#include <filesystem>
#include <string>

namespace engine {
class OptionTable;
struct AppOptions;
}  // namespace engine

namespace Tools::CrossPromo {

class CrossPromoSettings {
public:
    static constexpr const char* kOption = "--promo-url";
    static constexpr const char* kFile = "settings.txt";
    static constexpr const char* kKey = "promo-url";

    // Adds --promo-url to the program's options.
    static void AddOptions(engine::OptionTable& table);
    // Remembers the command line's value for the run.
    static void Remember(const engine::AppOptions& options);
    static void SetCommandLineUrl(std::string url);

    // The base address (scheme and host, maybe a port and a path), without a trailing slash;
    // empty when none is set or the one set is not an http or https address (logged).
    static std::string BaseUrl(const std::filesystem::path& dataDirectory);
    // The value of the promo-url line of a settings file's text; empty when there is none.
    static std::string ParseSettingsFile(const std::string& text);
};

}  // namespace Tools::CrossPromo
