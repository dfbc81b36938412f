/*
 * Expands composite placeholders in one left-to-right pass over the format. FormatComposite copies
 * ordinary characters, folds doubled braces and hands each other "{" to ParsePlaceholder, which
 * yields the padded argument and the position to resume from. A refusal is not an error: the brace
 * is copied as text and scanning goes on behind it. There is no shared state, and inserted
 * arguments are not scanned again, so braces inside an argument stay as they are.
 */
#include "Glossbind/Utils/CompositeFormat.h"

#include <cctype>

namespace Glossbind {

namespace {

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte "é" counts as
// 1 and padding follows characters rather than bytes.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The cast matters: std::isdigit is undefined for negative values other than EOF, which UTF-8
// bytes become where char is signed.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Parses the placeholder starting at format[open] == '{'; on success sets `end` past the '}'.
bool ParsePlaceholder(std::string_view f, size_t open, const std::vector<std::string>& args, size_t& end,
                      std::string& out) {
    size_t i = open + 1;
    auto skipSpaces = [&] {
        while (i < f.size() && f[i] == ' ') ++i;
    };
    if (i >= f.size() || !IsDigit(f[i])) return false;
    size_t index = 0;
    while (i < f.size() && IsDigit(f[i])) {
        index = index * 10 + static_cast<size_t>(f[i] - '0');
        // Checked on each digit, so a long run of digits is refused before index can overflow.
        if (index > 1000000) return false;
        ++i;
    }
    skipSpaces();
    long width = 0;
    if (i < f.size() && f[i] == ',') {
        ++i;
        skipSpaces();
        bool left = false;
        if (i < f.size() && f[i] == '-') {
            left = true;
            ++i;
        }
        if (i >= f.size() || !IsDigit(f[i])) return false;
        while (i < f.size() && IsDigit(f[i])) {
            width = width * 10 + (f[i] - '0');
            if (width > 10000) return false;
            ++i;
        }
        if (left) width = -width;
        skipSpaces();
    }
    if (i < f.size() && f[i] == ':') {
        while (i < f.size() && f[i] != '}') ++i;
    }
    if (i >= f.size() || f[i] != '}') return false;
    if (index >= args.size()) return false;
    const std::string& a = args[index];
    size_t len = CodePoints(a);
    // For "{0,-5}" with "abc", width is -5, pad 5 and len 3, so two spaces follow the text. An
    // argument longer than the width is kept whole.
    size_t pad = static_cast<size_t>(width < 0 ? -width : width);
    std::string padding = pad > len ? std::string(pad - len, ' ') : std::string();
    out = width < 0 ? a + padding : padding + a;
    end = i + 1;
    return true;
}

}  // namespace

std::string FormatComposite(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            size_t end = 0;
            std::string value;
            if (ParsePlaceholder(format, i, args, end, value)) {
                out += value;
                i = end;
                continue;
            }
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        // Also reached by a lone or refused brace. Only that one character is copied, so the rest
        // is still scanned: "{x}}" comes out as "{x}".
        out += c;
        ++i;
    }
    return out;
}

}  // namespace Glossbind
