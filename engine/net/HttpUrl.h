#pragma once
// The one rule for links the game hands to the network or to the browser: http or https only.
#include <string>
#include <string_view>

namespace engine {

// True for "http://host..." or "https://host..." (scheme case-insensitive) with a non-empty
// host and no spaces, control characters or backslashes anywhere.
bool IsHttpUrl(std::string_view url);

// The URL as it may appear in a log line: control characters become '?', long links are cut.
std::string SanitizeUrlForLog(std::string_view url);

}  // namespace engine
