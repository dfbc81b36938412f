/*
 * Matches the text exactly, case included, against the direction names; for any other text `out`
 * keeps what the caller put in it.
 */
#include "engine/ui/SliderDirection.h"

namespace engine {

bool ParseSliderDirection(const std::string& text, SliderDirection& out) {
    if (text == "LeftToRight") out = SliderDirection::LeftToRight;
    else if (text == "RightToLeft") out = SliderDirection::RightToLeft;
    else if (text == "BottomToTop") out = SliderDirection::BottomToTop;
    else if (text == "TopToBottom") out = SliderDirection::TopToBottom;
    else return false;
    return true;
}

}  // namespace engine
