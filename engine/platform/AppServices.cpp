/*
 * Answers the game's questions about its device from environment variables, SDL and the network
 * interface list, and hands web links to the browser. Overrides, the application id and the
 * resolved data directory sit in one function-local state that setters and getters share. The data
 * directory is worked out on first use and then remembered until SetDataDirectory clears it.
 */
#include "engine/platform/AppServices.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <SDL.h>

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/net/HttpUrl.h"

namespace engine {
namespace {

constexpr const char* kReporter = "AppServices";
constexpr const char* kDataFolder = "little-dishes";

struct State {
    std::filesystem::path dataDirOverride;
    std::filesystem::path dataDir;  // resolved and created
    std::string applicationId;
    AppServices::UrlOpener opener;
};
State& S() {
    static State s;
    return s;
}

// An unset variable and an empty one look the same to callers, which then move on to their next
// source.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::filesystem::path DefaultDataDirectory() {
#if defined(__ANDROID__) || defined(__APPLE__) || defined(_WIN32)
    // The platform's own per-app location.
    if (char* pref = SDL_GetPrefPath("", kDataFolder)) {
        std::filesystem::path p(pref);
        // SDL allocated the string, so it is released with SDL_free once the path holds its own
        // copy.
        SDL_free(pref);
        return p;
    }
#endif
    // XDG says a relative XDG_DATA_HOME is to be ignored.
    std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return std::filesystem::path(xdg) / kDataFolder;
    std::string home = Env("HOME");
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / kDataFolder;
    // With no HOME either, a hidden folder in the working directory is used.
    return std::filesystem::current_path() / ("." + std::string(kDataFolder));
}

bool DefaultOpener(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning(kReporter, std::string("Could not open link: ") + SDL_GetError());
    return false;
}

}  // namespace

void AppServices::SetDataDirectory(std::filesystem::path dir) {
    S().dataDirOverride = std::move(dir);
    // Forgetting the resolved path makes the next DataDirectory call apply the new override.
    S().dataDir.clear();
}

std::filesystem::path AppServices::DataDirectory() {
    auto& s = S();
    if (!s.dataDir.empty()) return s.dataDir;
    std::filesystem::path dir = s.dataDirOverride.empty() ? DefaultDataDirectory() : s.dataDirOverride;
    std::error_code ec;
    // Made absolute before it is stored, so a later change of working directory does not move the
    // data.
    if (dir.is_relative()) dir = std::filesystem::absolute(dir, ec);
    if (auto status = Files::CreateDirectories(dir); !status)
        Log::Warning(kReporter, "Could not create the data directory " + status.error);
    s.dataDir = dir;
    return s.dataDir;
}

std::string AppServices::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; BCP 47 style "pt-BR" is accepted as well.
    size_t end = locale.find_first_of("_.@-");
    // Without a separator, end is npos and substr keeps the whole string. "C.UTF-8" is cut to "C",
    // which is too short, and "POSIX" stays at five letters, which is too long, so both give "en".
    std::string_view language = locale.substr(0, end);
    if (language.size() < 2 || language.size() > 3) return "en";
    std::string out;
    for (char c : language) {
        // The cast is needed because isalpha and tolower are undefined for negative char values.
        if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string AppServices::SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = Env(name);
        // A set variable settles it even when it names no language: LC_ALL=C with LANG=ru_RU gives
        // "en".
        if (!value.empty()) return LanguageFromLocale(value);
    }
#if defined(__ANDROID__) || defined(__APPLE__) || defined(_WIN32)
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string lang = locales[0].language ? LanguageFromLocale(locales[0].language) : "en";
        SDL_free(locales);
        return lang;
    }
#endif
    return "en";
}

std::string AppServices::Platform() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    std::string p = SDL_GetPlatform();
    return p == "Mac OS X" ? "macOS" : p;
#elif defined(_WIN32)
    return "Windows";
#elif defined(__linux__)
    return "Linux";
#else
    return SDL_GetPlatform();
#endif
}

void AppServices::SetApplicationId(std::string id) { S().applicationId = std::move(id); }
const std::string& AppServices::ApplicationId() { return S().applicationId; }

bool AppServices::IsInternetReachable() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return true;  // cannot tell: let the request find out
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        if (!a->ifa_addr) continue;
        int family = a->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        unsigned flags = a->ifa_flags;
        // An interface counts when it is up, running and not loopback; the loop condition then
        // stops at the first such entry.
        found = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(list);
    return found;
}

bool AppServices::OpenUrl(const std::string& url) {
    // The check comes before the opener is chosen, so a replacement opener also receives only http
    // and https links.
    if (!IsHttpUrl(url)) {
        Log::Warning(kReporter, "Refused to open link: " + SanitizeUrlForLog(url));
        return false;
    }
    auto& opener = S().opener;
    return opener ? opener(url) : DefaultOpener(url);
}

void AppServices::SetUrlOpener(UrlOpener opener) { S().opener = std::move(opener); }

}  // namespace engine
