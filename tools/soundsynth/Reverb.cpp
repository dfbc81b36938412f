/*
 * Processes sound one sample per call through circular delay lines, so calls must follow sample
 * order and each sound needs a fresh object.
 */
#include "Reverb.h"

#include <algorithm>

#include "Signal.h"

namespace synth {

// A size of 0.75 gives a feedback of 0.895; the ceiling of 0.96 stays below 1, so the tail dies
// away.
Reverb::Reverb(double size, double damping)
    : feedback_(0.70 + 0.26 * std::clamp(size, 0.0, 1.0)), damping_(std::clamp(damping, 0.0, 0.95)) {
    // Mutually prime delays (in samples at 44.1 kHz) so the echoes never line up.
    for (int length : {1116, 1188, 1277, 1356, 1422, 1491}) combs_.push_back({std::vector<float>(length, 0.0f)});
    for (int length : {556, 441, 341}) allpasses_.push_back({std::vector<float>(length, 0.0f)});
}

double Reverb::Process(double x) {
    const double in = x * 0.06;
    double sum = 0.0;
    for (Comb& c : combs_) {
        const double out = c.line[c.pos];
        // A one-pole lowpass inside the loop: highs fade faster than lows on each pass.
        c.store = out * (1.0 - damping_) + c.store * damping_;
        c.line[c.pos] = static_cast<float>(in + c.store * feedback_);
        if (++c.pos == c.line.size()) c.pos = 0;
        sum += out;
    }
    for (Allpass& a : allpasses_) {
        const double delayed = a.line[a.pos];
        const double out = delayed - sum;
        a.line[a.pos] = static_cast<float>(sum + delayed * 0.5);
        if (++a.pos == a.line.size()) a.pos = 0;
        sum = out;
    }
    return sum;
}

// At least one slot, so a zero delay still has a valid position to read.
Echo::Echo(double seconds, double feedback)
    : line_(std::max<std::size_t>(1, Samples(seconds)), 0.0f), feedback_(std::clamp(feedback, 0.0, 0.9)) {}

double Echo::Process(double x) {
    const double out = line_[pos_];
    tone_ += 0.35 * (out - tone_);
    line_[pos_] = static_cast<float>(x + tone_ * feedback_);
    if (++pos_ == line_.size()) pos_ = 0;
    return tone_;
}

}  // namespace synth
