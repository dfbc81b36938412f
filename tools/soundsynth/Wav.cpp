/*
 * Builds a complete 16-bit mono WAV in memory, a 44-byte header followed by the samples, and then
 * writes it out in one go. The Put helpers append in call order, so that order is the file layout.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace synth {
namespace {

// Lowest byte first, as RIFF requires, whatever the host's byte order: 0x01020304 becomes 04 03 02
// 01.
void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<unsigned char>((v >> (8 * k)) & 0xFF));
}
void PutU16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
// Copies exactly four characters, so the tag must have at least four; the terminator is left out.
void PutTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWav16(const std::string& path, const Buffer& sound, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.size() * 2);
    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, 1);  // mono
    PutU32(bytes, static_cast<std::uint32_t>(sampleRate));
    PutU32(bytes, static_cast<std::uint32_t>(sampleRate * 2));
    PutU16(bytes, 2);
    PutU16(bytes, 16);
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    for (float s : sound) {
        // Clamping first keeps the result within -32767..32767, so the narrowing cast cannot wrap;
        // 0.5 becomes 16384.
        const long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
        PutU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    // Write beside the target and rename, so an interrupted build never leaves
    // a truncated file that looks finished.
    const std::string temp = path + ".part";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace synth
