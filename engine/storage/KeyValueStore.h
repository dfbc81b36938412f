#pragma once
// Persistent integers by key (launch counters, the last chosen dish), one JSON object in one
// file. Saving replaces the file atomically, so a crash never leaves it half-written or empty.
// A damaged file is moved aside as "<name>.bad", reported in one log line, and the store
// starts from defaults. Main thread only.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

class KeyValueStore {
public:
    // Loads `file` if it exists; a missing file is an empty store.
    explicit KeyValueStore(std::filesystem::path file);

    // The game's store: "prefs.json" in the data directory, opened on first use.
    static KeyValueStore& Main();
    // Drops the game's store so that the next Main() opens it again (tests, a new data dir).
    static void ResetMain();
    static constexpr const char* kMainFileName = "prefs.json";

    int GetInt(const std::string& key, int defaultValue = 0) const;
    bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every value to disk. False (and a log line) when the disk refused; the values
    // stay in memory and the next Save tries again.
    bool Save();

    const std::filesystem::path& FilePath() const { return file_; }
    // True when the file found at open was damaged and moved aside.
    bool RecoveredFromDamage() const { return recovered_; }

private:
    void Load();
    void SetAside(const std::string& what);

    std::filesystem::path file_;
    std::map<std::string, int> values_;
    bool recovered_ = false;
};

}  // namespace engine
