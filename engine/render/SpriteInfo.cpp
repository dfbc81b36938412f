/*
 * Finds a sprite's natural size from the start of its file and remembers the answer per sprite
 * name. A lookup tries the map first, then asks Resources for the path and picks the SVG or PNG
 * reader by the extension. Failures are remembered as well, so a missing sprite is probed on disk
 * once until the cache is cleared. The map has no lock, so lookups and clearing must not overlap
 * on different threads.
 */
#include "engine/render/SpriteInfo.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct Known {
    bool ok = false;
    Vec2 size;
};

// The transparent comparator lets find() take a string_view without building a std::string for
// each lookup.
std::map<std::string, Known, std::less<>>& Cache() {
    static std::map<std::string, Known, std::less<>> cache;
    return cache;
}

// Value of attribute `name` inside the tag text, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // The name must follow whitespace, so looking for "width" skips the match inside
        // stroke-width="2", where a '-' comes before it.
        bool boundary = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                                    tag[pos - 1] == '\r');
        size_t p = pos + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (boundary && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ') ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                char q = tag[p];
                size_t end = tag.find(q, p + 1);
                if (end == std::string_view::npos) return {};
                return tag.substr(p + 1, end - p - 1);
            }
        }
        // p is already past this match, so the search moves forward and the loop ends.
        pos = p;
    }
    return {};
}

// Length in px; percentages and unknown units are rejected.
bool Length(std::string_view text, float& out) {
    std::string s(text);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return false;
    std::string unit(end);
    // strtof stops at the unit: "24px" leaves "px" and gives 24, while "100%" leaves "%" and
    // fails.
    if (!(unit.empty() || unit == "px")) return false;
    // Written as a negation so that NaN is rejected along with zero and negative lengths.
    if (!(v > 0)) return false;
    out = v;
    return true;
}

bool ReadPngSize(const std::string& path, Vec2& size) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return false;
    // PNG stores its numbers big-endian, with width at byte 16 and height at byte 20. Bytes 00 00
    // 01 00 give 256.
    auto be = [&](int o) { return (unsigned(h[o]) << 24) | (unsigned(h[o + 1]) << 16) | (unsigned(h[o + 2]) << 8) | h[o + 3]; };
    unsigned w = be(16), hgt = be(20);
    if (w == 0 || hgt == 0) return false;
    size = {float(w), float(hgt)};
    return true;
}

}  // namespace

bool ParseSvgSize(std::string_view svg, Vec2& size) {
    size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return false;
    size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return false;
    std::string_view tag = svg.substr(start, end - start);
    float w = 0, h = 0;
    bool hasW = Length(Attribute(tag, "width"), w);
    bool hasH = Length(Attribute(tag, "height"), h);
    if (hasW && hasH) {
        size = {w, h};
        return true;
    }
    std::istringstream vb{std::string(Attribute(tag, "viewBox"))};
    float x, y, vw, vh;
    // The four numbers may be separated by spaces or single commas. With viewBox "0 0 200 100" and
    // only width="50" given, the size becomes 50 by 25.
    if (vb >> x) {
        if (vb.peek() == ',') vb.ignore();
        if (vb >> y) {
            if (vb.peek() == ',') vb.ignore();
            if (vb >> vw) {
                if (vb.peek() == ',') vb.ignore();
                if (vb >> vh && vw > 0 && vh > 0) {
                    // One given dimension scales the other by the viewBox aspect.
                    if (hasW) size = {w, w * vh / vw};
                    else if (hasH) size = {h * vw / vh, h};
                    else size = {vw, vh};
                    return true;
                }
            }
        }
    }
    return false;
}

bool SpriteIntrinsicSize(std::string_view sprite, Vec2& size) {
    auto& cache = Cache();
    if (auto it = cache.find(sprite); it != cache.end()) {
        size = it->second.size;
        return it->second.ok;
    }
    Known k;
    std::string path = Resources::SpritePath(sprite);
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0) {
        std::ifstream in(path, std::ios::binary);
        // Only the first 4096 bytes are read, so the opening svg tag has to end within them. A
        // shorter file makes the read stop early, and gcount() trims the buffer to what arrived.
        std::string head(4096, '\0');
        in.read(head.data(), std::streamsize(head.size()));
        head.resize(size_t(in.gcount()));
        k.ok = ParseSvgSize(head, k.size);
    } else if (!path.empty()) {
        k.ok = ReadPngSize(path, k.size);
    }
    cache.emplace(std::string(sprite), k);
    size = k.size;
    return k.ok;
}

void ClearSpriteInfoCache() { Cache().clear(); }

}  // namespace engine
