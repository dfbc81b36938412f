#include "engine/audio/OggDuration.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

std::uint64_t ReadLe(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

double OggVorbisSeconds(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return 0;
    // First page: 27-byte header, segment table, then the identification packet
    // ("\x01vorbis", version, channels, rate).
    unsigned char head[27 + 255 + 30];
    file.read(reinterpret_cast<char*>(head), sizeof head);
    if (file.gcount() < 27 + 1 + 16 || std::memcmp(head, "OggS", 4) != 0) return 0;
    const int segments = head[26];
    const size_t packet = 27 + size_t(segments);
    if (size_t(file.gcount()) < packet + 16 || std::memcmp(head + packet, "\x01vorbis", 7) != 0) return 0;
    const std::uint64_t rate = ReadLe(head + packet + 12, 4);
    if (rate == 0) return 0;

    // Last page: search backwards from the end for its capture pattern.
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    const std::streamoff tailSize = std::min<std::streamoff>(size, 65536 + 27);
    std::vector<unsigned char> tail(static_cast<size_t>(tailSize));
    file.seekg(size - tailSize);
    file.read(reinterpret_cast<char*>(tail.data()), tailSize);
    if (file.gcount() != tailSize) return 0;
    for (std::streamoff i = tailSize - 27; i >= 0; --i) {
        const unsigned char* p = tail.data() + i;
        if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) continue;
        const std::uint64_t granule = ReadLe(p + 6, 8);
        if (granule == ~std::uint64_t(0)) continue;  // a page where no packet ends
        return double(granule) / double(rate);
    }
    return 0;
}

}  // namespace engine
