// soundsynth OUTPUT_DIR [--list]: writes every game sound as a WAV file into
// OUTPUT_DIR; --list also prints each file's duration.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Catalogue.h"
#include "Wav.h"

int main(int argc, char** argv) {
    const bool list = argc == 3 && std::string(argv[2]) == "--list";
    if (argc != 2 && !list) {
        std::fprintf(stderr, "usage: soundsynth OUTPUT_DIR [--list]\n");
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
            const std::string path = (dir / (recipes[i].file + ".wav")).string();
            if (sound.empty() || !synth::WriteWav16(path, sound)) {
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
