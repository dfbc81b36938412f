/*
 * Splits one job over a fixed set of threads and waits for the slowest. Run publishes the job's
 * address, a pending count and a new generation under one mutex, works on band 0 itself, then
 * sleeps until the threads in Loop have counted pending down to zero. The destructor sets stopping
 * and joins them.
 */
#include "engine/render/RasterWorkers.h"

#include "engine/platform/UsableCpus.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

struct RasterWorkers::Impl {
    int bands = 1;
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable wake, done;
    const std::function<void(int)>* job = nullptr;
    unsigned long long generation = 0;
    int pending = 0;
    bool stopping = false;

    void Loop(int band) {
        unsigned long long seen = 0;
        for (;;) {
            const std::function<void(int)>* current = nullptr;
            {
                std::unique_lock lock(mutex);
                // Comparing generations instead of trusting the signal means a thread that starts
                // late still finds its job, and a spurious wake-up runs nothing.
                wake.wait(lock, [&] { return stopping || generation != seen; });
                if (stopping) return;
                seen = generation;
                current = job;
            }
            (*current)(band);
            std::lock_guard lock(mutex);
            // Retaken only after the band has run, so bands work in parallel.
            if (--pending == 0) done.notify_one();
        }
    }
};

RasterWorkers::RasterWorkers(int bands) : impl_(std::make_unique<Impl>()) {
    if (bands <= 0) {
        // LD_RASTER_THREADS overrides the choice (benchmarks, machines shared with other work).
        const char* env = std::getenv("LD_RASTER_THREADS");
        bands = env ? std::atoi(env) : UsableCpus();
        bands = std::clamp(bands, 1, 8);
#if defined(__EMSCRIPTEN__)
        // Browser threads come from a fixed pool the page starts with (the disk writers need
        // theirs too): a band more than the pool holds would wait forever for its thread.
        bands = std::min(bands, 4);
#endif
    }
    impl_->bands = bands;
    // Band 0 belongs to the caller: 4 bands start 3 threads, 1 band starts none.
    for (int b = 1; b < bands; ++b) impl_->threads.emplace_back([this, b] { impl_->Loop(b); });
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    for (auto& t : impl_->threads) t.join();
}

int RasterWorkers::Bands() const { return impl_->bands; }

void RasterWorkers::Run(const std::function<void(int band)>& job) {
    Impl& m = *impl_;
    if (m.threads.empty()) {
        job(0);
        return;
    }
    {
        std::lock_guard lock(m.mutex);
        // Only the address is kept; it stays valid because Run waits for pending to reach zero.
        m.job = &job;
        m.pending = int(m.threads.size());
        ++m.generation;
    }
    m.wake.notify_all();
    job(0);
    std::unique_lock lock(m.mutex);
    m.done.wait(lock, [&] { return m.pending == 0; });
    m.job = nullptr;
}

}  // namespace engine
