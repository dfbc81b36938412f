/*
 * Settles the base address of the promotion feed. The command line value sits in a function-local
 * static shared by the whole program; BaseUrl reads it first and opens the settings file only when
 * it is empty, so Remember has to run before BaseUrl for the option to count. Whichever source
 * wins passes the same check and loses its trailing slashes.
 */
#include "Tools/CrossPromo/CrossPromoSettings.h"

#include <sstream>

#include "engine/app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/net/HttpUrl.h"

namespace Tools::CrossPromo {
namespace {

std::string& CommandLineUrl() {
    static std::string url;
    return url;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace

void CrossPromoSettings::AddOptions(engine::OptionTable& table) {
    table.Add(kOption, "URL", "base address of the promotion feed (http or https)");
}

void CrossPromoSettings::Remember(const engine::AppOptions& options) { SetCommandLineUrl(options.Extra(kOption)); }

void CrossPromoSettings::SetCommandLineUrl(std::string url) { CommandLineUrl() = std::move(url); }

std::string CrossPromoSettings::ParseSettingsFile(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::string found;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        // The loop runs on after a match, so the last promo-url line wins, even one with an empty
        // value. Only the first '=' splits: "promo-url = a=b" gives "a=b".
        if (Trim(line.substr(0, eq)) == kKey) found = Trim(line.substr(eq + 1));
    }
    return found;
}

std::string CrossPromoSettings::BaseUrl(const std::filesystem::path& dataDirectory) {
    std::string url = CommandLineUrl();
    // A settings file that can't be read leaves the address empty, the same as having no setting.
    if (url.empty()) {
        auto text = engine::Files::ReadText(dataDirectory / kFile);
        if (text.Ok()) url = ParseSettingsFile(text.value);
    }
    if (url.empty()) return {};
    // A refused command line value does not fall back to the settings file: the result is empty.
    if (!engine::IsHttpUrl(url) || url.find('"') != std::string::npos) {
        engine::Log::Warning("CrossPromoSettings", "The promotion feed address is not an http or https address; "
                                                    "the strip stays offline");
        return {};
    }
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace Tools::CrossPromo
