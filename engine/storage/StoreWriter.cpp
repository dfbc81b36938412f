/*
 * Hands value maps from the calling thread to one writer thread through a single pending slot
 * guarded by mutex_. Write fills the slot and wakes Run, which empties it, drops the lock for the
 * disk work, then publishes the result and wakes Flush. Tickets tie the two sides together:
 * queued_ counts the copies handed over, and written_ is the newest one dealt with.
 */
#include "engine/storage/StoreWriter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {
constexpr const char* kReporter = "KeyValueStore";
}

StoreWriter::StoreWriter(std::filesystem::path file) : file_(std::move(file)), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();  // Run writes what is pending before it returns
}

bool StoreWriter::Write(Values values) {
    bool ok;
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(values);
        ++queued_;
        ok = lastOk_;
    }
    wake_.notify_one();
    return ok;
}

bool StoreWriter::Flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = queued_;
    done_.wait(lock, [&] { return written_ >= target; });
    return lastOk_;
}

std::string StoreWriter::Serialize(const Values& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : values) doc[key] = value;
    // Keys come from the game's code, but a stray invalid UTF-8 byte must not throw here.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void StoreWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return pending_ || stop_; });
        if (!pending_) return;  // stopping, nothing left to write
        Values values = std::move(*pending_);
        pending_.reset();
        // Read under the same lock as the slot, so it also covers the copies this one replaced:
        // after three quick Writes the ticket is 3, and one disk write releases a Flush waiting
        // for 3.
        const std::uint64_t ticket = queued_;
        lock.unlock();

        bool ok = true;
        if (auto dir = file_.parent_path(); !dir.empty()) {
            if (auto made = Files::CreateDirectories(dir); !made) {
                Log::Warning(kReporter, "Could not save: " + made.error);
                ok = false;
            }
        }
        if (ok) {
            if (auto written = Files::WriteAtomic(file_, Serialize(values)); !written) {
                Log::Warning(kReporter, "Could not save: " + written.error);
                ok = false;
            }
        }

        lock.lock();
        lastOk_ = ok;
        // Advances after a failed write too; otherwise Flush would wait forever on a disk that
        // refuses.
        written_ = ticket;
        done_.notify_all();
    }
}

}  // namespace engine
