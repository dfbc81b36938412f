#pragma once
// A small fixed pool that runs one job split into N bands, the calling thread taking band 0.
// Run returns when every band is done; jobs never overlap.
#include <functional>
#include <memory>

namespace engine {

class RasterWorkers {
public:
    // bands <= 0: $LD_RASTER_THREADS, else one band per CPU the process may use; at most 8.
    explicit RasterWorkers(int bands = 0);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    int Bands() const;
    void Run(const std::function<void(int band)>& job);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
