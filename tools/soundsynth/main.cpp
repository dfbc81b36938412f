// soundsynth OUTPUT_DIR [--list] [--wav]: writes every game sound as an Ogg Vorbis file (or a
// 16-bit WAV with --wav, for listening to the raw synthesis) into OUTPUT_DIR; --list also
// prints each file's duration.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Catalogue.h"
#include "Ogg.h"
#include "Wav.h"

int main(int argc, char** argv) {
    bool list = false, wav = false, bad = argc < 2;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list") list = true;
        else if (arg == "--wav") wav = true;
        else bad = true;
    }
    if (bad) {
        std::fprintf(stderr, "usage: soundsynth OUTPUT_DIR [--list] [--wav]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "soundsynth: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }

    const std::vector<synth::SoundRecipe> recipes = synth::AllSounds();
    std::vector<double> durations(recipes.size(), 0.0);
    std::vector<std::string> failures;
    std::mutex failuresMutex;
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            synth::Rng rng(synth::SeedFromName(recipes[i].file));
            const synth::Buffer sound = recipes[i].render(rng);
            durations[i] = synth::Seconds(sound.size());
            const std::filesystem::path base = dir / recipes[i].file;
            const std::string path = base.string() + (wav ? ".wav" : ".ogg");
            // The game takes a .wav before an .ogg: a stale one of the other kind must go.
            std::error_code gone;
            std::filesystem::remove(base.string() + (wav ? ".ogg" : ".wav"), gone);
            // Quality 0.3: transparent for these soft synthetic tones on a tablet speaker.
            const bool written = wav ? synth::WriteWav16(path, sound) : synth::WriteOggVorbis(path, sound, 0.3f);
            if (sound.empty() || !written) {
                std::lock_guard<std::mutex> lock(failuresMutex);
                failures.push_back(path);
            }
        }
    };
    // A few threads: the music loops dominate, so more would not help much.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();

    for (const std::string& f : failures) std::fprintf(stderr, "soundsynth: could not write %s\n", f.c_str());
    if (!failures.empty()) return 1;
    double total = 0.0;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        total += durations[i];
        if (list) std::printf("%-20s %6.2f s\n", recipes[i].file.c_str(), durations[i]);
    }
    std::printf("soundsynth: wrote %zu sounds (%.1f s of audio) to %s\n", recipes.size(), total, dir.c_str());
    return 0;
}
