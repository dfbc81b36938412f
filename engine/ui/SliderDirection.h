#pragma once
// Which way a slider or scrollbar grows.
#include <string>

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"; false for anything else.
bool ParseSliderDirection(const std::string& text, SliderDirection& out);

inline int SliderAxis(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
inline bool SliderReversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

}  // namespace engine
