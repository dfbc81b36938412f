/*
 * Changes the case of UTF-8 text by fixed arithmetic on code points, without consulting the
 * locale. ApplyTextCase picks the direction, and Convert runs the text through Decode, then Upper
 * or Lower, then Encode, one character at a time. Bytes that Decode refuses are copied as they
 * are. Upper and Lower mirror each other, so a range added to one needs its counterpart in the
 * other.
 */
#include "Localization/Enums/TextCaseConversion.h"

#include <cstdint>

namespace Localization {

namespace {

// Decodes one character at s[i]; on a malformed sequence returns false and leaves i alone.
bool Decode(std::string_view s, size_t& i, char32_t& cp) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    // The top bits of the lead byte give the length; 0 marks a stray continuation byte or an
    // invalid lead. For C3 A9, C3 >> 5 is 6, so two bytes, and 3 << 6 | 0x29 gives 0xE9.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    char32_t v = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return false;
        v = (v << 6) | (b(i + k) & 0x3F);
    }
    // cp and i are written after the last check, so on failure the caller still stands on the same
    // byte.
    cp = v;
    i += len;
    return true;
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Blocks where upper and lower case alternate, the upper one on an even (or odd) code point.
bool AlternatingUpperEven(char32_t c) {
    return In(c, 0x100, 0x137) || In(c, 0x14A, 0x177) || In(c, 0x460, 0x481) || In(c, 0x48A, 0x4BF) ||
           In(c, 0x4D0, 0x52F);
}
bool AlternatingUpperOdd(char32_t c) { return In(c, 0x139, 0x148) || In(c, 0x179, 0x17E) || In(c, 0x4C1, 0x4CE); }

char32_t Upper(char32_t c) {
    if (In(c, 'a', 'z')) return c - 32;
    // 0xF7 is the division sign, which lies among the letters but has no case; Lower leaves out
    // the multiplication sign 0xD7 likewise.
    if ((In(c, 0xE0, 0xFE) && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    // Tested ahead of the alternating ranges, which contain 0x131 and would turn it into 0x130,
    // the dotted capital I.
    if (c == 0x131) return 'I';  // dotless i
    if (c == 0x17F) return 'S';  // long s
    if (AlternatingUpperEven(c)) return (c % 2 == 1) ? c - 1 : c;
    if (AlternatingUpperOdd(c)) return (c % 2 == 0) ? c - 1 : c;
    // Subtracting 32 from 0x3C2 would land on 0x3A2, which is unassigned, so both small sigmas go
    // to 0x3A3.
    if (In(c, 0x3B1, 0x3C9)) return c == 0x3C2 ? 0x3A3 : c - 32;  // final sigma
    if (c == 0x3AC) return 0x386;
    if (In(c, 0x3AD, 0x3AF)) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (In(c, 0x3CD, 0x3CE)) return c - 63;
    if (In(c, 0x430, 0x44F)) return c - 32;
    if (In(c, 0x450, 0x45F)) return c - 80;
    if (c == 0x4CF) return 0x4C0;
    return c;
}

char32_t Lower(char32_t c) {
    if (In(c, 'A', 'Z')) return c + 32;
    if (In(c, 0xC0, 0xDE) && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c == 0x130) return 'i';  // dotted capital I
    if (AlternatingUpperEven(c)) return (c % 2 == 0) ? c + 1 : c;
    if (AlternatingUpperOdd(c)) return (c % 2 == 1) ? c + 1 : c;
    if (In(c, 0x391, 0x3A9) && c != 0x3A2) return c + 32;
    if (c == 0x386) return 0x3AC;
    if (In(c, 0x388, 0x38A)) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (In(c, 0x38E, 0x38F)) return c + 63;
    if (In(c, 0x410, 0x42F)) return c + 32;
    if (In(c, 0x400, 0x40F)) return c + 80;
    if (c == 0x4C0) return 0x4CF;
    return c;
}

template <class Map>
std::string Convert(std::string_view s, Map map) {
    std::string out;
    // None of the mappings needs more bytes than its source character, so the input size is
    // enough.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        char32_t cp;
        if (Decode(s, i, cp)) {
            Encode(map(cp), out);
        } else {
            // Copies one byte and steps past it, so the loop makes progress and decoding resumes
            // at the next byte.
            out += s[i];
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string ToUpperInvariant(std::string_view utf8) { return Convert(utf8, Upper); }
std::string ToLowerInvariant(std::string_view utf8) { return Convert(utf8, Lower); }

std::string ApplyTextCase(std::string_view utf8, TextCase textCase) {
    switch (textCase) {
        case TextCase::Upper: return ToUpperInvariant(utf8);
        case TextCase::Lowwer: return ToLowerInvariant(utf8);
        case TextCase::None: break;
    }
    return std::string(utf8);
}

}  // namespace Localization
