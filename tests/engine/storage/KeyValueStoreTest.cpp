#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <random>
#include <thread>

#include "engine/files/Files.h"
#include "engine/platform/AppServices.h"
#include "engine/storage/KeyValueStore.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

extern char** environ;

using engine::KeyValueStore;
using testsupport::LogLines;
using testsupport::TempDir;

namespace {

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteRaw(const std::filesystem::path& p, const std::string& content) {
    std::ofstream(p, std::ios::binary) << content;
}

TEST(KeyValueStore, ValuesSurviveSaveAndReopen) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    {
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("StartupCount"));
        EXPECT_EQ(store.GetInt("StartupCount", 7), 7);
        store.SetInt("StartupCount", 3);
        store.SetInt("CurrentButton", -1);
        store.SetInt("Max", INT_MAX);
        store.SetInt("Min", INT_MIN);
        store.SetInt("Zero", 0);
        EXPECT_EQ(store.GetInt("StartupCount"), 3);  // visible before saving
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore reopened(file);
    EXPECT_FALSE(reopened.RecoveredFromDamage());
    EXPECT_EQ(reopened.GetInt("StartupCount"), 3);
    EXPECT_EQ(reopened.GetInt("CurrentButton"), -1);
    EXPECT_EQ(reopened.GetInt("Max"), INT_MAX);
    EXPECT_EQ(reopened.GetInt("Min"), INT_MIN);
    EXPECT_TRUE(reopened.HasKey("Zero"));
    EXPECT_EQ(reopened.GetInt("Zero", 5), 0);  // a stored 0 is not the default
}

TEST(KeyValueStore, UnsavedChangesAreNotOnDisk) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    KeyValueStore store(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("a", 2);
    EXPECT_EQ(KeyValueStore(file).GetInt("a"), 1);
}

TEST(KeyValueStore, DeletedKeysStayDeletedAfterReopen) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    KeyValueStore store(file);
    store.SetInt("keep", 1);
    store.SetInt("drop", 2);
    store.DeleteKey("drop");
    store.DeleteKey("never-there");
    ASSERT_TRUE(store.Save());
    KeyValueStore reopened(file);
    EXPECT_TRUE(reopened.HasKey("keep"));
    EXPECT_FALSE(reopened.HasKey("drop"));
    reopened.DeleteAll();
    ASSERT_TRUE(reopened.Save());
    EXPECT_FALSE(KeyValueStore(file).HasKey("keep"));
}

TEST(KeyValueStore, MissingFileStartsEmptyWithoutComplaint) {
    TempDir dir;
    LogLines log;
    KeyValueStore store(dir / "prefs.json");
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_FALSE(store.RecoveredFromDamage());
    EXPECT_TRUE(log.All().empty());
    EXPECT_FALSE(engine::Files::Exists(dir / "prefs.json.bad"));
}

TEST(KeyValueStore, DamagedFileIsMovedAsideReportedAndReplacedByDefaults) {
    const std::string cases[] = {
        "",                        // empty file
        "{\"StartupCount\": 3",    // cut short
        "not json at all",
        "[1, 2, 3]",               // wrong shape
        "42",
        "{\"StartupCount\": \"3\"}",
        "{\"StartupCount\": 1.5}",
        "{\"StartupCount\": true}",
        "{\"StartupCount\": null}",
        "{\"StartupCount\": {\"x\": 1}}",
        "{\"StartupCount\": 4294967296}",
        "{\"StartupCount\": -2147483649}",
        "{\"ok\": 1, \"StartupCount\": [1]}",  // one bad value spoils the file
        std::string("{\"a\": 1}\0garbage", 16),
    };
    for (const auto& content : cases) {
        SCOPED_TRACE("content: " + content);
        TempDir dir;
        const auto file = dir / "prefs.json";
        const auto bad = dir / "prefs.json.bad";
        WriteRaw(bad, "an older damaged file");
        WriteRaw(file, content);

        LogLines log;
        KeyValueStore store(file);
        EXPECT_TRUE(store.RecoveredFromDamage());
        EXPECT_FALSE(store.HasKey("StartupCount"));
        EXPECT_FALSE(store.HasKey("ok"));
        EXPECT_EQ(store.GetInt("StartupCount", 11), 11);
        EXPECT_FALSE(engine::Files::Exists(file));
        EXPECT_EQ(Slurp(bad), content);  // kept for a look, older .bad replaced
        ASSERT_EQ(log.All().size(), 1u);
        EXPECT_EQ(log.All()[0].text.rfind("[KeyValueStore] ", 0), 0u);
        EXPECT_NE(log.All()[0].text.find(file.string()), std::string::npos);

        // The game carries on and its next save is a valid store.
        store.SetInt("StartupCount", 1);
        ASSERT_TRUE(store.Save());
        KeyValueStore reopened(file);
        EXPECT_FALSE(reopened.RecoveredFromDamage());
        EXPECT_EQ(reopened.GetInt("StartupCount"), 1);
    }
}

TEST(KeyValueStore, SaveFailureIsReportedAndValuesStayInMemory) {
    TempDir dir;
    WriteRaw(dir / "not-a-dir", "x");
    LogLines log;
    KeyValueStore store(dir / "not-a-dir" / "prefs.json");
    store.SetInt("a", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[KeyValueStore] Could not save"));
    EXPECT_EQ(store.GetInt("a"), 5);
}

TEST(KeyValueStore, MainStoreLivesInTheDataDirectory) {
    TempDir dir;
    engine::AppServices::SetDataDirectory(dir / "data");
    KeyValueStore::ResetMain();
    KeyValueStore::Main().SetInt("FinishMiniGames", 2);
    ASSERT_TRUE(KeyValueStore::Main().Save());
    EXPECT_EQ(KeyValueStore::Main().FilePath(), dir / "data" / "prefs.json");
    KeyValueStore::ResetMain();
    EXPECT_EQ(KeyValueStore::Main().GetInt("FinishMiniGames"), 2);
    KeyValueStore::ResetMain();
    engine::AppServices::SetDataDirectory({});
}

// ---- Kill at any moment -------------------------------------------------------------------
// The test starts this binary again running only the writer below, lets it save in a tight
// loop, SIGKILLs it at a random moment, and checks the store it left behind. Every save writes
// the same counter to all keys, so a store mixing two saves (or a half-written one) shows.

constexpr int kKeys = 300;
constexpr const char* kWriterFileVar = "LD_STORE_WRITER_FILE";
constexpr int kReadyFd = 3;

TEST(KeyValueStoreKill, Writer) {
    const char* path = std::getenv(kWriterFileVar);
    if (!path) GTEST_SKIP() << "only runs as the child of the kill test";
    KeyValueStore store(path);
    int counter = store.GetInt("k0", 0);
    for (bool told = false;; told = true) {
        ++counter;
        for (int k = 0; k < kKeys; ++k) store.SetInt("k" + std::to_string(k), counter);
        if (!store.Save()) std::_Exit(3);
        if (!told) {
            char ready = 'R';
            if (::write(kReadyFd, &ready, 1) != 1) std::_Exit(4);
            ::close(kReadyFd);
        }
    }
}

// Starts the writer; returns its pid and the read end of its "first save done" pipe.
pid_t StartWriter(const std::filesystem::path& file, int& readyFd) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind(kWriterFileVar, 0) != 0) env.emplace_back(*e);
    env.push_back(std::string(kWriterFileVar) + "=" + file.string());
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe", filter = "--gtest_filter=KeyValueStoreKill.Writer";
    char* argv[] = {exe.data(), filter.data(), nullptr};

    pid_t pid = ::fork();
    if (pid == 0) {
        if (fds[1] == kReadyFd)
            ::fcntl(kReadyFd, F_SETFD, 0);
        else
            ::dup2(fds[1], kReadyFd);
        int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::execve(exe.c_str(), argv, envp.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    readyFd = fds[0];
    return pid;
}

TEST(KeyValueStoreKill, StoreIsValidAfterTheWriterIsKilledAtRandomMoments) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int lastCounter = 0;
    const int rounds = 25;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int readyFd = -1;
        pid_t pid = StartWriter(file, readyFd);
        ASSERT_GT(pid, 0);
        // Wait (bounded) until the writer is inside its save loop, then kill it mid-flight.
        pollfd p{readyFd, POLLIN, 0};
        const int polled = ::poll(&p, 1, 20000);
        char ready = 0;
        const bool gotReady = polled == 1 && ::read(readyFd, &ready, 1) == 1 && ready == 'R';
        ::close(readyFd);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(gotReady) << "writer never finished a first save (exit status " << status << ")";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer stopped by itself: " << status;

        LogLines log;
        KeyValueStore store(file);
        ASSERT_FALSE(store.RecoveredFromDamage()) << Slurp(dir / "prefs.json.bad");
        ASSERT_TRUE(log.All().empty());
        const int counter = store.GetInt("k0", -1);
        ASSERT_GT(counter, lastCounter);  // never rolled back to an older save
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store.GetInt("k" + std::to_string(k), -1), counter) << "key " << k;
        lastCounter = counter;
    }
    // At most the one temporary file of the last interrupted save is left beside the store.
    auto names = engine::Files::List(dir.Path());
    ASSERT_TRUE(names);
    EXPECT_LE(names.value.size(), 2u);
    EXPECT_FALSE(engine::Files::Exists(dir / "prefs.json.bad"));
}

}  // namespace
