#pragma once
// What the game asks of the device: where to keep its data, the child's language, the
// platform, the application id, whether the network may be there, and opening links.
// Main thread only.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AppServices {
public:
    // --data-dir. Set before the first DataDirectory() call; an empty path restores the default.
    static void SetDataDirectory(std::filesystem::path dir);
    // $XDG_DATA_HOME/little-dishes, else ~/.local/share/little-dishes (the --data-dir override
    // wins). Created when missing; a failure to create it is logged once.
    static std::filesystem::path DataDirectory();

    // Two-letter language code from the locale: LC_ALL, then LC_MESSAGES, then LANG (the first
    // non-empty one decides). "C", "POSIX", unset or unreadable → "en".
    static std::string SystemLanguage();
    // "ru_RU.UTF-8" → "ru", "pt_BR" → "pt", "C" → "en". Exposed for tests.
    static std::string LanguageFromLocale(std::string_view locale);

    // "Linux", "Android", "iOS", "Windows", "macOS" (or what SDL reports elsewhere).
    static std::string Platform();

    static void SetApplicationId(std::string id);
    static const std::string& ApplicationId();

    // Cheap and never blocks: false only when no network interface other than loopback is up.
    // It cannot tell a captive portal from the internet; callers still handle failed requests.
    static bool IsInternetReachable();

    // Opens an http or https link in the system browser (never through a shell). Anything else
    // is refused with the log line "[AppServices] Refused to open link: <url>". True when the
    // link was handed to the browser.
    static bool OpenUrl(const std::string& url);
    // Tests replace the browser; nullptr restores the system one.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
};

}  // namespace engine
