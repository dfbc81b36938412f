/*
 * Runs KeyValueStore against real files in temporary directories. Values change in memory, Save
 * hands them to the store's own writer thread, and Flush or the store's destruction waits for that
 * write. Tests therefore flush or close a store before they look at its file or open a second
 * store on it. Damaged files are planted as raw bytes, and the outcome is read from the values,
 * the numbered .bad files and the captured log lines. The last part starts this same binary as a
 * child and kills it while it saves.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "engine/files/Files.h"
#include "engine/platform/AppServices.h"
#include "engine/storage/KeyValueStore.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

// POSIX leaves this declaration to the program. StartWriter copies the list to build the child's
// environment.
extern char** environ;

using engine::KeyValueStore;
using testsupport::LogLines;
using testsupport::TempDir;

namespace {

// Binary mode keeps every byte, including an embedded NUL, so the result can be compared with what
// was written. A file that can't be opened reads as an empty string.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the content
// can be read back as soon as this returns. The parent directory must exist already.
void WriteRaw(const std::filesystem::path& p, const std::string& content) {
    std::ofstream(p, std::ios::binary) << content;
}

// No Flush is called here: the inner scope destroys the first store, and the reopened one relies
// on that to find the save on disk. INT_MAX and INT_MIN would show any narrowing or sign loss on
// the way through JSON.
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

// The Flush before the second SetInt matters: without it the fresh store could open the file
// before the writer thread has put the 1 there. The 2 lives only in the first store, which is
// still open during the check.
TEST(KeyValueStore, UnsavedChangesAreNotOnDisk) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    KeyValueStore store(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Flush());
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
    // Deleting an absent key has to be harmless: the save that follows must still succeed.
    store.DeleteKey("never-there");
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Flush());
    KeyValueStore reopened(file);
    EXPECT_TRUE(reopened.HasKey("keep"));
    EXPECT_FALSE(reopened.HasKey("drop"));
    // DeleteAll acts on memory like the other setters, so it too needs a Save before a new store
    // sees it.
    reopened.DeleteAll();
    ASSERT_TRUE(reopened.Save());
    ASSERT_TRUE(reopened.Flush());
    EXPECT_FALSE(KeyValueStore(file).HasKey("keep"));
}

TEST(KeyValueStore, MissingFileStartsEmptyWithoutComplaint) {
    TempDir dir;
    // Capturing starts before the store is built, because opening the file is the step that could
    // log.
    LogLines log;
    KeyValueStore store(dir / "prefs.json");
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_FALSE(store.RecoveredFromDamage());
    EXPECT_TRUE(log.All().empty());
    EXPECT_FALSE(engine::Files::Exists(dir / "prefs.json.bad.1"));
}

TEST(KeyValueStore, DamagedFileIsMovedAsideReportedAndReplacedByDefaults) {
    // None of these holds a single usable value, so the store must start empty. The two large
    // numbers lie outside int: 4294967296 is 2^32, which would turn into 0 if cut to 32 bits, and
    // -2147483649 is one below INT_MIN. The last case passes its length, 8 bytes of valid JSON, a
    // NUL and 7 more, because a plain C string would end at the NUL and leave a valid store.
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
        std::string("{\"a\": 1}\0garbage", 16),
    };
    for (const auto& content : cases) {
        SCOPED_TRACE("content: " + content);
        TempDir dir;
        const auto file = dir / "prefs.json";
        const auto older = dir / "prefs.json.bad";  // left by an earlier version: kept as it is
        WriteRaw(older, "an older damaged file");
        WriteRaw(file, content);

        LogLines log;
        KeyValueStore store(file);
        EXPECT_TRUE(store.RecoveredFromDamage());
        EXPECT_FALSE(store.HasKey("StartupCount"));
        EXPECT_EQ(store.GetInt("StartupCount", 11), 11);
        // With no good value to keep, the store writes no replacement when it opens; the name
        // stays free until the next save.
        EXPECT_FALSE(engine::Files::Exists(file));
        EXPECT_EQ(Slurp(dir / "prefs.json.bad.1"), content);  // kept for a look
        EXPECT_EQ(Slurp(older), "an older damaged file");
        // One damaged file gives one line. The assertion also stops the test before the indexing
        // below could run past an empty list.
        ASSERT_EQ(log.All().size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a "begins
        // with" test.
        EXPECT_EQ(log.All()[0].text.rfind("[KeyValueStore] ", 0), 0u);
        EXPECT_NE(log.All()[0].text.find(file.string()), std::string::npos);

        // The game carries on and its next save is a valid store.
        store.SetInt("StartupCount", 1);
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.Flush());
        KeyValueStore reopened(file);
        EXPECT_FALSE(reopened.RecoveredFromDamage());
        EXPECT_EQ(reopened.GetInt("StartupCount"), 1);
    }
}

// Damage is judged value by value when the JSON itself is an object: good integers stay, the
// others are dropped, and the original file is still moved aside in full. The log names at most
// three bad keys and counts the rest, so the bad a, b, d and e of the third case read as "a", "b",
// "d" and 1 more.
TEST(KeyValueStore, OneBadValueLosesOnlyItselfAndTheFileStillGoesAside) {
    struct Case {
        std::string content;
        std::map<std::string, int> kept;
        std::string named;  // the bad keys the log line names
    } cases[] = {
        {R"({"ok": 1, "StartupCount": [1]})", {{"ok", 1}}, "\"StartupCount\""},
        {R"({"FinishMiniGames": 4, "StartupCount": "7", "CurrentButton": 2})",
         {{"FinishMiniGames", 4}, {"CurrentButton", 2}}, "\"StartupCount\""},
        {R"({"a": 1.5, "b": null, "c": 3, "d": true, "e": 9999999999})", {{"c", 3}}, "\"a\", \"b\", \"d\" and 1 more"},
        {R"({"only": "bad"})", {}, "\"only\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        TempDir dir;
        const auto file = dir / "prefs.json";
        WriteRaw(file, c.content);
        LogLines log;
        {
            // This store has its own scope so that its destruction completes the write of the kept
            // keys before the file is checked below.
            KeyValueStore store(file);
            EXPECT_TRUE(store.RecoveredFromDamage());
            for (auto& [key, value] : c.kept) EXPECT_EQ(store.GetInt(key, -1), value) << key;
            ASSERT_EQ(log.All().size(), 1u);
            EXPECT_NE(log.All()[0].text.find(c.named), std::string::npos) << log.All()[0].text;
        }
        EXPECT_EQ(Slurp(dir / "prefs.json.bad.1"), c.content);
        // The good keys are on disk again without waiting for the game's next save.
        KeyValueStore reopened(file);
        EXPECT_FALSE(reopened.RecoveredFromDamage());
        for (auto& [key, value] : c.kept) EXPECT_EQ(reopened.GetInt(key, -1), value) << key;
        // When nothing could be kept, as with the single bad key "only", no new file appears.
        EXPECT_EQ(engine::Files::Exists(file), !c.kept.empty());
    }
}

TEST(KeyValueStore, EachDamagedFileIsKeptUnderItsOwnNumberUpToALimit) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    // Three rounds more than the limit, so exactly the files numbered 1 to 3 must be gone at the
    // end and those from 4 on must remain. Numbers keep rising and are not reused after a
    // deletion.
    const int rounds = KeyValueStore::kKeptDamagedFiles + 3;
    for (int i = 1; i <= rounds; ++i) {
        WriteRaw(file, "damaged #" + std::to_string(i));
        KeyValueStore store(file);
        EXPECT_TRUE(store.RecoveredFromDamage());
    }
    // The newest ones, each as it was; the oldest are gone.
    for (int i = 1; i <= rounds; ++i) {
        const auto kept = dir / ("prefs.json.bad." + std::to_string(i));
        if (i <= rounds - KeyValueStore::kKeptDamagedFiles)
            EXPECT_FALSE(engine::Files::Exists(kept)) << i;
        else
            EXPECT_EQ(Slurp(kept), "damaged #" + std::to_string(i));
    }
}

TEST(KeyValueStore, AStoreFarLargerThanAnyRealOneIsSetAsideUnread) {
    // A valid store of millions of keys once made every save take seconds.
    auto storeOfSize = [](std::uintmax_t bytes) {
        // Builds a valid store of exactly the given size. The loop stops while there is still room
        // for the "last" entry and the closing brace, then spaces, which JSON allows there, fill
        // the gap up to one byte short, and the brace is the final byte. The max keeps resize from
        // cutting entries off when the requested size is tiny.
        std::string text = "{";
        for (int k = 0; text.size() + 40 < bytes; ++k) text += "\"key" + std::to_string(k) + "\": " + std::to_string(k) + ", ";
        text += "\"last\": 1";
        text.resize(std::max<std::size_t>(text.size(), bytes - 1), ' ');
        return text + "}";
    };
    TempDir dir;
    const auto file = dir / "prefs.json";
    const std::string tooLarge = storeOfSize(KeyValueStore::kMaxFileBytes + 1);
    ASSERT_EQ(tooLarge.size(), KeyValueStore::kMaxFileBytes + 1);
    WriteRaw(file, tooLarge);
    LogLines log;
    KeyValueStore store(file);
    EXPECT_TRUE(store.RecoveredFromDamage());
    // The text is valid JSON, so this key would be present if the file had been parsed despite its
    // size.
    EXPECT_FALSE(store.HasKey("last"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "larger than any store"));
    EXPECT_EQ(Slurp(dir / "prefs.json.bad.1").size(), tooLarge.size());

    // The limit is inclusive: a file of exactly kMaxFileBytes is read as usual.
    const std::string atLimit = storeOfSize(KeyValueStore::kMaxFileBytes);
    WriteRaw(file, atLimit);
    KeyValueStore accepted(file);
    EXPECT_FALSE(accepted.RecoveredFromDamage());
    EXPECT_EQ(accepted.GetInt("last"), 1);
}

TEST(KeyValueStore, SavesAreWrittenOffTheCallingThreadAndTheLastOneReachesTheDisk) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    {
        KeyValueStore store(file);
        for (int i = 1; i <= 500; ++i) {
            store.SetInt("counter", i);
            store.SetInt("k" + std::to_string(i % 7), i);
            ASSERT_TRUE(store.Save());
        }
    }  // gone at once after its last save: that save still lands
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("counter"), 500);
    // k2 is written when i % 7 is 2. The last such i up to 500 is 499 (71 * 7 + 2), so an older
    // value would mean a lost save.
    EXPECT_EQ(reopened.GetInt("k2"), 499);

    // Which thread reports a failed write shows where the writing happens.
    WriteRaw(dir / "not-a-dir", "x");
    // Filled in by the sink on whichever thread logs the failure. It is read only after Flush,
    // which waits for the write attempt, and after the sink is removed.
    std::thread::id reporter;
    int sink = engine::Log::AddSink([&reporter](engine::LogLevel, const std::string& line) {
        if (line.find("Could not save") != std::string::npos) reporter = std::this_thread::get_id();
    });
    KeyValueStore refused(dir / "not-a-dir" / "prefs.json");
    refused.SetInt("a", 1);
    refused.Save();
    EXPECT_FALSE(refused.Flush());
    engine::Log::RemoveSink(sink);
    // A default id stands for no thread, so this check fails if the failure was never logged; the
    // next one rules out the calling thread.
    EXPECT_NE(reporter, std::thread::id());
    EXPECT_NE(reporter, std::this_thread::get_id());
}

TEST(KeyValueStore, SaveFailureIsReportedAndValuesStayInMemory) {
    TempDir dir;
    // A regular file standing where a directory is needed makes the write fail whatever rights the
    // test runs with.
    WriteRaw(dir / "not-a-dir", "x");
    LogLines log;
    KeyValueStore store(dir / "not-a-dir" / "prefs.json");
    store.SetInt("a", 5);
    // The result is left unchecked because the write happens later on the store's thread; Flush is
    // what reports its outcome.
    store.Save();
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[KeyValueStore] Could not save"));
    EXPECT_EQ(store.GetInt("a"), 5);
    EXPECT_FALSE(store.Save());  // the next save hears of the refusal at once
}

TEST(KeyValueStore, MainStoreLivesInTheDataDirectory) {
    TempDir dir;
    engine::AppServices::SetDataDirectory(dir / "data");
    // Main is one shared instance. Dropping it after the directory changes makes the next Main()
    // call open prefs.json in the new place, and the same call further down forces a re-read from
    // disk.
    KeyValueStore::ResetMain();
    KeyValueStore::Main().SetInt("FinishMiniGames", 2);
    ASSERT_TRUE(KeyValueStore::Main().Save());
    EXPECT_EQ(KeyValueStore::Main().FilePath(), dir / "data" / "prefs.json");  // written by ResetMain at the latest
    KeyValueStore::ResetMain();
    EXPECT_EQ(KeyValueStore::Main().GetInt("FinishMiniGames"), 2);
    // The shared state is put back, so later tests in this process don't work on a directory that
    // is about to vanish.
    KeyValueStore::ResetMain();
    engine::AppServices::SetDataDirectory({});
}

// ---- Kill at any moment -------------------------------------------------------------------
// The test starts this binary again running only the writer below, lets it save in a tight
// loop, SIGKILLs it at a random moment, and checks the store it left behind. Every save writes
// the same counter to all keys, so a store mixing two saves (or a half-written one) shows.

constexpr int kKeys = 300;
// Doubles as the switch for the Writer test: when it is unset the test skips itself, and
// StartWriter sets it to the store's path.
constexpr const char* kWriterFileVar = "LD_STORE_WRITER_FILE";
// Parent and child agree on this descriptor number in advance, so it needn't be passed along.
constexpr int kReadyFd = 3;

// As the child, this never returns: it saves until it is killed. Exit code 3 means a refused save
// and 4 a failed write to the pipe; the parent prints the raw wait status, where code 3 appears as
// 768.
TEST(KeyValueStoreKill, Writer) {
    const char* path = std::getenv(kWriterFileVar);
    if (!path) GTEST_SKIP() << "only runs as the child of the kill test";
    KeyValueStore store(path);
    // Continues from the stored count, so each round's values are higher than those the previous
    // round left. The parent's check against lastCounter depends on this.
    int counter = store.GetInt("k0", 0);
    for (bool told = false;; told = true) {
        ++counter;
        for (int k = 0; k < kKeys; ++k) store.SetInt("k" + std::to_string(k), counter);
        if (!store.Save()) std::_Exit(3);
        if (!told) {
            // Saves are written by the store's own thread: the first one must be on disk
            // before the parent starts to aim its kill.
            if (!store.Flush()) std::_Exit(3);
            char ready = 'R';
            if (::write(kReadyFd, &ready, 1) != 1) std::_Exit(4);
            ::close(kReadyFd);
        }
    }
}

// Starts the writer; returns its pid and the read end of its "first save done" pipe.
pid_t StartWriter(const std::filesystem::path& file, int& readyFd) {
    int fds[2];
    // Close-on-exec keeps both original ends out of the new program; only the copy prepared on
    // kReadyFd gets through.
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    // Everything that allocates is done before the fork. If other threads exist at that moment,
    // one could hold the allocator's lock, and the child would wait for it forever.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind(kWriterFileVar, 0) != 0) env.emplace_back(*e);
    env.push_back(std::string(kWriterFileVar) + "=" + file.string());
    // These pointers refer to the strings in env, so env must not change from here until execve.
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe", filter = "--gtest_filter=KeyValueStoreKill.Writer";
    char* argv[] = {exe.data(), filter.data(), nullptr};

    pid_t pid = ::fork();
    if (pid == 0) {
        // If the pipe already sits on kReadyFd, dup2 onto the same number would do nothing and
        // leave close-on-exec set, so the flag is cleared instead. Otherwise dup2 makes a copy
        // without the flag.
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
    // Now only the child holds a write end, so its early death ends the pipe and wakes the
    // parent's poll instead of leaving it to time out.
    readyFd = fds[0];
    return pid;
}

TEST(KeyValueStoreKill, StoreIsValidAfterTheWriterIsKilledAtRandomMoments) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    // The fixed seed repeats the same delays, from 0 to 20 ms, in each run; the exact point where
    // the kill lands still varies with scheduling.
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
        // If the writer died early, poll reports the closed pipe but read returns 0 bytes, so this
        // stays false.
        const bool gotReady = polled == 1 && ::read(readyFd, &ready, 1) == 1 && ready == 'R';
        ::close(readyFd);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        // Reaping comes before the other assertions, so the writer is certainly gone before its
        // file is opened and no zombie is left when a check fails.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(gotReady) << "writer never finished a first save (exit status " << status << ")";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer stopped by itself: " << status;

        LogLines log;
        KeyValueStore store(file);
        ASSERT_FALSE(store.RecoveredFromDamage()) << Slurp(dir / "prefs.json.bad.1");
        ASSERT_TRUE(log.All().empty());
        const int counter = store.GetInt("k0", -1);
        // Strictly greater is right because the writer flushes one save with a raised counter
        // before it reports ready, and the kill comes only after that.
        ASSERT_GT(counter, lastCounter);  // never rolled back to an older save
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store.GetInt("k" + std::to_string(k), -1), counter) << "key " << k;
        lastCounter = counter;
    }
    // At most the one temporary file of the last interrupted save is left beside the store.
    auto names = engine::Files::List(dir.Path());
    ASSERT_TRUE(names);
    EXPECT_LE(names.value.size(), 2u);
    EXPECT_FALSE(engine::Files::Exists(dir / "prefs.json.bad.1"));
}

}  // namespace
