#pragma once
// The font a text is drawn in: the one its style names, unless the text is written in a script
// that font draws poorly; then the font that reads well in that script. Comfortaa sets Cyrillic
// in rounded forms a young reader does not know («т» as "m", «д» as "g"), so a Cyrillic text in
// Comfortaa is drawn in Andika of the same weight. Fonts are file stems under assets/fonts.
#include <string>
#include <string_view>

namespace engine {

enum class Script { Latin, Cyrillic };

// Cyrillic as soon as the text holds one Cyrillic letter; Latin otherwise (digits, signs).
Script ScriptOf(std::string_view utf8);
std::string FontForText(std::string_view font, std::string_view utf8);

}  // namespace engine
