/*
 * Reads the whole file into memory, then walks its chunks until the first data chunk, whose
 * samples are copied out. A format chunk has to come before it, because that is where the channel
 * count and rate are taken from. Failures come back in error rather than in the samples, so
 * callers check error first.
 */
#pragma once
// Reads a 16-bit PCM WAV file for tests that check shipped sounds.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <algorithm>
#include <string>
#include <vector>

namespace TestSupport {

struct WavFile {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
    std::string error;                  // empty when the file was read

    // samples counts all channels together, so 88200 samples of 44100 Hz stereo last 1 second. A
    // WavFile without a format gives 0 instead of dividing by zero.
    double Seconds() const {
        return sampleRate > 0 && channels > 0 ? static_cast<double>(samples.size()) / (sampleRate * channels) : 0.0;
    }
};

inline WavFile ReadWav(const std::string& path) {
    WavFile wav;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        wav.error = "cannot open " + path;
        return wav;
    }
    file.seekg(0, std::ios::end);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, file.tellg())));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Neither u32 nor u16 checks bounds; the caller first makes sure the bytes are there.
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    };
    auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        wav.error = "not a RIFF/WAVE file";
        return wav;
    }
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint32_t size = u32(pos + 4);
        const std::size_t body = pos + 8;
        // Subtracting from the file size, rather than adding to body, keeps a huge size from
        // wrapping past the check.
        if (size > bytes.size() - body) {
            wav.error = "chunk runs past the end of the file";
            return wav;
        }
        if (std::memcmp(bytes.data() + pos, "fmt ", 4) == 0) {
            // The size test comes first because u16(body + 14) needs a 16-byte chunk.
            if (size < 16 || u16(body) != 1 || u16(body + 14) != 16) {
                wav.error = "not 16-bit PCM";
                return wav;
            }
            wav.channels = u16(body + 2);
            wav.sampleRate = static_cast<int>(u32(body + 4));
            haveFormat = true;
        } else if (std::memcmp(bytes.data() + pos, "data", 4) == 0) {
            if (!haveFormat) {
                wav.error = "data before format";
                return wav;
            }
            wav.samples.resize(size / 2);
            std::memcpy(wav.samples.data(), bytes.data() + body, wav.samples.size() * 2);  // little-endian hosts
            return wav;
        }
        // Chunks start on even offsets: a 5-byte chunk at 12 puts the next at 12 + 8 + 5 + 1 = 26.
        pos = body + size + (size & 1);
    }
    wav.error = "no data chunk";
    return wav;
}

}  // namespace TestSupport
