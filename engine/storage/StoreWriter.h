#pragma once
// The store's disk writes on a thread of their own: the main thread hands over a copy of the
// values and goes on; the writer serialises the newest copy and replaces the file atomically.
// Copies handed over while a write is under way replace each other, so a burst of saves costs
// one or two writes. Destroying the writer finishes the last write first.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class StoreWriter {
public:
    using Values = std::map<std::string, int>;

    explicit StoreWriter(std::filesystem::path file);
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Queues these values; false when the last finished write failed.
    bool Write(Values values);
    // Waits until everything queued so far is written; false when the last write failed.
    bool Flush();

    // The text a store file holds for these values.
    static std::string Serialize(const Values& values);

private:
    void Run();

    const std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::optional<Values> pending_;
    std::uint64_t queued_ = 0, written_ = 0;  // tickets of the newest queued and written copies
    bool lastOk_ = true;
    bool stop_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
