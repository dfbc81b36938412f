#pragma once
// Culture-independent case mapping of UTF-8 text for the scripts the game ships: Latin
// (with Latin-1 and Latin Extended-A), Greek and Cyrillic. Other characters, and bytes that
// are not valid UTF-8, pass unchanged. One character maps to one character (ß stays ß).
#include <string>
#include <string_view>

#include "Localization/Enums/TextCase.h"

namespace Localization {

std::string ToUpperInvariant(std::string_view utf8);
std::string ToLowerInvariant(std::string_view utf8);
std::string ApplyTextCase(std::string_view utf8, TextCase textCase);

}  // namespace Localization
