#pragma once
// Wall time of every frame, for the frame-time benchmark: with LD_FRAME_STATS=1 a headless
// run draws every frame as a windowed one would, and logs the longest and the median at exit.
#include <string>
#include <vector>

namespace engine {

class FrameStats {
public:
    void Add(double milliseconds);
    bool Empty() const { return ms_.empty(); }
    // "Frame times: 812 frames, longest 41.3 ms (frame 97), median 3.1 ms"
    std::string Summary() const;

private:
    std::vector<double> ms_;
};

}  // namespace engine
