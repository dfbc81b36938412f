/*
 * Collects frame durations in order and condenses them into one line on request.
 */
#include "engine/app/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void FrameStats::Add(double milliseconds) { ms_.push_back(milliseconds); }

std::string FrameStats::Summary() const {
    if (ms_.empty()) return "Frame times: no frames";
    auto longest = std::max_element(ms_.begin(), ms_.end());
    std::vector<double> sorted = ms_;
    // Reorders only the copy, since the frame number comes from the original order. An even count
    // takes the upper middle: 1, 2, 3, 4 gives 3.
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    char line[160];
    std::snprintf(line, sizeof line, "Frame times: %zu frames, longest %.1f ms (frame %td), median %.1f ms", ms_.size(),
                  *longest, longest - ms_.begin(), sorted[sorted.size() / 2]);
    return line;
}

}  // namespace engine
