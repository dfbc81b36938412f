#pragma once
// Decodes an Ogg Vorbis file to 16-bit PCM for tests that check shipped sounds as the player
// hears them (after the lossy coding). Needs libvorbisfile linked into the test.
#include <vorbis/vorbisfile.h>

#include <string>

#include "support/WavFile.h"

namespace TestSupport {

inline WavFile ReadOgg(const std::string& path) {
    WavFile pcm;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        pcm.error = "cannot open or not Ogg Vorbis: " + path;
        return pcm;
    }
    const vorbis_info* info = ov_info(&file, -1);
    pcm.sampleRate = info ? int(info->rate) : 0;
    pcm.channels = info ? info->channels : 0;
    char buffer[8192];
    int section = 0;
    for (;;) {
        long n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            pcm.error = "damaged stream in " + path;
            break;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
        pcm.samples.insert(pcm.samples.end(), samples, samples + n / 2);
    }
    ov_clear(&file);
    return pcm;
}

}  // namespace TestSupport
