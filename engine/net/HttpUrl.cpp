/*
 * Decides whether a link may be opened and makes links fit for a log line, by looking at the
 * characters alone, with no parsing or decoding.
 */
#include "engine/net/HttpUrl.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case. The cast matters because
// std::tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool IsHttpUrl(std::string_view url) {
    size_t rest;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '\\') return false;
    // "http:///etc", "http://?x" and "http://" name no host.
    if (rest >= url.size()) return false;
    // The length check above guarantees that this index exists.
    char first = url[rest];
    return first != '/' && first != '?' && first != '#' && first != '@' && first != ':';
}

std::string SanitizeUrlForLog(std::string_view url) {
    constexpr size_t kMax = 200;
    std::string out;
    // The extra 3 leaves room for the dots of a cut link.
    out.reserve(std::min(url.size(), kMax) + 3);
    for (size_t i = 0; i < url.size() && i < kMax; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    }
    if (url.size() > kMax) out += "...";
    return out;
}

}  // namespace engine
