/*
 * Picks a font by scanning the text's raw UTF-8 bytes for Cyrillic, then looking the font and
 * script up in a small table.
 */
#include "engine/render/FontChoice.h"

namespace engine {
namespace {

struct Substitute {
    std::string_view font;
    Script script;
    std::string_view replacement;
};

constexpr Substitute kSubstitutes[] = {
    {"Comfortaa-Bold", Script::Cyrillic, "Andika-Bold"},
    {"Comfortaa-Regular", Script::Cyrillic, "Andika-Regular"},
};

}  // namespace

Script ScriptOf(std::string_view utf8) {
    // Cyrillic, its supplement and extensions (U+0400..U+052F) are the two-byte sequences led
    // by 0xD0..0xD4.
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        auto next = static_cast<unsigned char>(utf8[i + 1]);
        // The last test ends the range at U+052F, which is D4 AF. The letter «т» is D1 82 and
        // matches; an empty or one-byte text never gets here.
        if (lead >= 0xD0 && lead <= 0xD4 && (next & 0xC0) == 0x80 && !(lead == 0xD4 && next > 0xAF))
            return Script::Cyrillic;
    }
    return Script::Latin;
}

std::string FontForText(std::string_view font, std::string_view utf8) {
    Script script = ScriptOf(utf8);
    // Names must match exactly; a font without a row for this script is returned unchanged.
    for (const auto& s : kSubstitutes)
        if (s.font == font && s.script == script) return std::string(s.replacement);
    return std::string(font);
}

}  // namespace engine
