/*
 * Builds whole PNG files in memory, byte by byte. The picture builders write the signature, then
 * pass each chunk's data to the chunk writer, which frames it with a big-endian length and a
 * checksum. Pixels go into a zlib stream without compression, so the size of the result follows
 * directly from the dimensions.
 */
#pragma once
// Small PNG files written by hand (stored deflate blocks), so that the tests need no image
// library of their own.
#include <cstdint>
#include <string>
#include <vector>

namespace promotest {

// Inverting on entry and on exit lets a call continue from an earlier result passed as crc. Empty
// input returns crc unchanged.
inline std::uint32_t Crc32(const std::uint8_t* p, size_t n, std::uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(std::uint8_t(x >> s));
}

// The length counts only the data, while the checksum covers the four type letters as well, so
// both are joined in body first.
inline void Chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    Put32(png, std::uint32_t(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    Put32(png, Crc32(body.data(), body.size()));
}

// An RGB picture of one colour. headerWidth/headerHeight let a test lie in the header.
inline std::vector<std::uint8_t> MakePng(int width, int height, std::uint8_t r = 255, std::uint8_t g = 160,
                                         std::uint8_t b = 60) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) raw.insert(raw.end(), {r, g, b});
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    // A stored block holds at most 65535 bytes, so longer data is split and only the last block
    // carries the final flag. 40 by 20 gives 20 rows of 121 bytes, 2420 in all, hence one block.
    // With no rows the loop still writes one empty final block, which the stream needs.
    do {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(std::uint8_t(n));
        z.push_back(std::uint8_t(n >> 8));
        z.push_back(std::uint8_t(~n));
        z.push_back(std::uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed bytes, which closes the zlib stream high byte first, unlike the
    // block lengths above.
    std::uint32_t a = 1, bsum = 0;
    for (auto c : raw) {
        a = (a + c) % 65521;
        bsum = (bsum + a) % 65521;
    }
    Put32(z, (bsum << 16) | a);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, std::uint32_t(width));
    Put32(ihdr, std::uint32_t(height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

// A PNG header announcing a size, followed by nothing that decodes.
inline std::vector<std::uint8_t> HeaderOnlyPng(int width, int height) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, std::uint32_t(width));
    Put32(ihdr, std::uint32_t(height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", {1, 2, 3, 4, 5, 6, 7, 8});
    return png;
}

inline std::string AsString(const std::vector<std::uint8_t>& v) { return std::string(v.begin(), v.end()); }

}  // namespace promotest
