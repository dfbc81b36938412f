#pragma once
// Persistent integers by key (launch counters, the last chosen dish), one JSON object in one
// file. Saving hands a copy of the values to a writer thread, which replaces the file
// atomically, so a crash never leaves it half-written or empty and a save never holds up a
// frame. A damaged file (not JSON, not an object, a value that is not an integer, or far larger
// than any real store) is moved aside as "<name>.bad.N", reported in one log line, and the
// store starts from the keys that were still good. The values are used from the main thread
// only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

class StoreWriter;

class KeyValueStore {
public:
    // Loads `file` if it exists; a missing file is an empty store.
    explicit KeyValueStore(std::filesystem::path file);
    // Writes what was saved and is not on disk yet.
    ~KeyValueStore();
    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;

    // The game's store: "prefs.json" in the data directory, opened on first use.
    static KeyValueStore& Main();
    // Drops the game's store (its last save reaches the disk first) so that the next Main()
    // opens it again: the end of the run, tests, a new data dir.
    static void ResetMain();
    static constexpr const char* kMainFileName = "prefs.json";

    // A store holds a handful of counters; a file this large is not one of ours.
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
    // Damaged files kept aside, the newest ones.
    static constexpr int kKeptDamagedFiles = 5;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Hands every value to the writer thread and returns at once. Saves that come faster than
    // the disk are coalesced: the newest values are written. False when the disk refused the
    // last write (with a log line); the values stay in memory and the next Save tries again.
    bool Save();
    // Waits until every save handed over so far is on disk. False when the last write failed.
    bool Flush();

    const std::filesystem::path& FilePath() const { return file_; }
    // True when the file found at open was damaged and moved aside.
    bool RecoveredFromDamage() const { return recovered_; }

private:
    void Load();
    void SetAside(const std::string& what);

    std::filesystem::path file_;
    std::map<std::string, int> values_;
    bool recovered_ = false;
    std::unique_ptr<StoreWriter> writer_;  // started by the first Save
};

}  // namespace engine
