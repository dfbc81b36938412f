// Whole process: from spawning `littledishes --headless` to its "[App] First frame presented"
// line on standard error. The game is found through $LD_BINARY or next to the bench folder.
// Runs use their own data directory: cold runs empty it first (no store, no raster cache),
// warm runs start after one run has filled it. The reference, spawned the same way in the
// same run, is a bare SDL2 program showing one frame (bench/reference).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

std::string GameBinary() {
    if (const char* b = std::getenv("LD_BINARY"); b && *b) return b;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path().parent_path() / "littledishes").string();
}

std::string ReferenceBinary() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path() / "minimal_sdl_first_frame").string();
}

// Seconds until the line appears; negative on failure.
double SpawnUntilFirstFrame(const std::string& binary, const std::string& dataDir) {
    int err[2], in[2];
    if (pipe(err) != 0 || pipe(in) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    const char* argv[] = {binary.c_str(), "--headless", "--data-dir", dataDir.c_str(), "--script", "-", nullptr};
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    close(in[0]);
    if (rc != 0) return -1;
    std::string seen;
    double seconds = -1;
    char buf[4096];
    ssize_t n;
    while ((n = read(err[0], buf, sizeof buf)) > 0) {
        seen.append(buf, size_t(n));
        if (seen.find("First frame presented") != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    // Let it go: "quit" ends the script right away.
    ssize_t w = write(in[1], "quit\n", 5);
    (void)w;
    close(in[1]);
    while (read(err[0], buf, sizeof buf) > 0) {
    }
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return seconds;
}

const std::string& DataDir() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "ld-startup-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return std::string();
        return pattern;
    }();
    return dir;
}

void RemoveDataDir() {
    std::error_code ec;
    if (!DataDir().empty()) std::filesystem::remove_all(DataDir(), ec);
}

void Measure(benchmark::State& state, bool warm) {
    std::string binary = GameBinary();
    if (DataDir().empty()) {
        state.SkipWithError("no temporary data directory");
        return;
    }
    std::error_code ec;
    if (warm && !std::filesystem::exists(std::filesystem::path(DataDir()) / "RasterCache", ec))
        SpawnUntilFirstFrame(binary, DataDir());  // fills the cache; not timed
    for (auto _ : state) {
        if (!warm) {
            std::filesystem::remove_all(DataDir(), ec);
            std::filesystem::create_directories(DataDir(), ec);
        }
        double s = SpawnUntilFirstFrame(binary, DataDir());
        if (s < 0) {
            state.SkipWithError(("could not run " + binary).c_str());
            return;
        }
        state.SetIterationTime(s);
    }
}

void BM_StartupToFirstFrame_Cold(benchmark::State& state) { Measure(state, false); }
void BM_StartupToFirstFrame_Warm(benchmark::State& state) { Measure(state, true); }

void BM_MinimalSdlProgram_FirstFrame(benchmark::State& state) {
    std::string binary = ReferenceBinary();
    for (auto _ : state) {
        double s = SpawnUntilFirstFrame(binary, DataDir());
        if (s < 0) {
            state.SkipWithError(("could not run " + binary).c_str());
            return;
        }
        state.SetIterationTime(s);
    }
}

}  // namespace

BENCHMARK(BM_StartupToFirstFrame_Cold)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupToFirstFrame_Warm)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_MinimalSdlProgram_FirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RemoveDataDir();
    return 0;
}
