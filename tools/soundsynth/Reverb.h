#pragma once
// A small room: parallel damped combs into series allpasses, plus a
// feedback echo. Warmth for music and a soft tail on the cheerful effects.
#include <cstddef>
#include <vector>

namespace synth {

class Reverb {
public:
    // size in 0..1 sets the tail length, damping in 0..1 darkens it.
    explicit Reverb(double size = 0.75, double damping = 0.35);
    // Returns only the reverberated part.
    double Process(double x);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        double store = 0.0;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    double feedback_;
    double damping_;
};

class Echo {
public:
    Echo(double seconds, double feedback);
    // Returns only the echoed part.
    double Process(double x);

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    double feedback_;
    double tone_ = 0.0;  // echoes get darker each round
};

}  // namespace synth
