// The longest frame a player would see over the whole pizza game (splash, menu, carousel,
// every pizza step, the finish and back): the game runs headless with LD_FRAME_STATS=1, so it
// draws every frame as a window would and logs "Frame times: N frames, longest X ms (frame K),
// median Y ms" at exit. Cold runs start from an empty data directory (every SVG rasterized on
// the way), warm ones from a filled raster cache; each with the background rasterizer (as
// shipped) and, as the reference in the same run, rasterizing inside the frame (LD_SYNC_RASTER=1).
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/PizzaPlaythroughScript.h"

namespace fs = std::filesystem;

namespace {

std::string GameBinary() {
    if (const char* b = std::getenv("LD_BINARY"); b && *b) return b;
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path().parent_path() / "littledishes").string();
}

const fs::path& WorkDir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "ld-frames-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return fs::path();
        return fs::path(pattern);
    }();
    return dir;
}

struct FrameTimes {
    bool ok = false;
    double longestMs = 0, medianMs = 0;
    long frames = 0;
};

FrameTimes Play(bool background, const fs::path& data) {
    fs::path script = WorkDir() / "pizza.txt", log = WorkDir() / "run.log";
    std::ofstream(script) << testsupport::PizzaToTheRolling() + testsupport::PizzaSteps("") + "quit\n";
    std::string cmd = std::string("LD_FRAME_STATS=1 ") + (background ? "" : "LD_SYNC_RASTER=1 ") + "'" + GameBinary() +
                      "' --headless --data-dir '" + data.string() + "' --script '" + script.string() + "' --log '" +
                      log.string() + "' >/dev/null 2>&1 </dev/null";
    FrameTimes t;
    int raw = std::system(cmd.c_str());
    if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) return t;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        auto at = line.find("Frame times: ");
        if (at == std::string::npos) continue;
        int frame = 0;
        if (std::sscanf(line.c_str() + at, "Frame times: %ld frames, longest %lf ms (frame %d), median %lf ms", &t.frames,
                        &t.longestMs, &frame, &t.medianMs) == 4)
            t.ok = true;
    }
    return t;
}

void Measure(benchmark::State& state, bool background, bool warm) {
    if (WorkDir().empty()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    fs::path data = WorkDir() / "data";
    std::error_code ec;
    if (warm) Play(background, data);  // fills the raster cache; not counted
    for (auto _ : state) {
        if (!warm) fs::remove_all(data, ec);
        FrameTimes t = Play(background, data);
        if (!t.ok) {
            state.SkipWithError("the pizza script failed or logged no frame times");
            return;
        }
        state.SetIterationTime(t.longestMs / 1000.0);
        state.counters["median_ms"] = t.medianMs;
        state.counters["frames"] = double(t.frames);
    }
    fs::remove_all(data, ec);
}

void BM_LongestFrame_Background_Cold(benchmark::State& s) { Measure(s, true, false); }
void BM_LongestFrame_Background_Warm(benchmark::State& s) { Measure(s, true, true); }
void BM_LongestFrame_InFrame_Cold(benchmark::State& s) { Measure(s, false, false); }
void BM_LongestFrame_InFrame_Warm(benchmark::State& s) { Measure(s, false, true); }

}  // namespace

BENCHMARK(BM_LongestFrame_Background_Cold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_LongestFrame_InFrame_Cold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_LongestFrame_Background_Warm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_LongestFrame_InFrame_Warm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    if (!WorkDir().empty()) fs::remove_all(WorkDir(), ec);
    return 0;
}
