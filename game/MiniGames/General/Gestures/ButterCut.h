#pragma once
// A block of butter carried to the bowl and cut in half there. Released before it touched
// "Bowl", the butter goes home; once it touched "Bowl" it glides to `point` and stays: the
// landed block (`wrapper`, with its cuttable `half`) takes its place. The first downward swipe
// on the half that counts as a stroke (StrokeMeter, 1,200 px/s) cuts it, once:
// GameSounds::Katana, the half falls away in 0.3 s and the wrapper goes, and `cut` runs.
//
//   ButterCut butter({.carry = {.element = v.Butter(), …}, .point = v.PointButter(),
//                     .wrapper = v.ButterWrapper(), .half = v.HalfButter(), .sounds = …,
//                     .landed = &s.isButter, .done = &s.isTutorCheese, .cut = [this] { … }});
#include <functional>

#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/General/Gestures/StrokeMeter.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
namespace Tools::Sounds {
class ISoundService;
}

namespace MiniGames::General::Gestures {

struct ButterCutConfig {
    CarryConfig carry;
    engine::Node* point = nullptr;
    engine::Node* wrapper = nullptr;
    engine::Image* half = nullptr;
    Tools::Sounds::ISoundService* sounds = nullptr;
    StrokeConfig strokes;  // the cut: downward, 1,200 px/s
    // The view's fields.
    bool* landed = nullptr;
    bool* done = nullptr;
    std::function<void()> cut;
};

class ButterCut {
public:
    explicit ButterCut(ButterCutConfig config);
    ButterCut(const ButterCut&) = delete;
    ButterCut& operator=(const ButterCut&) = delete;

    [[nodiscard]] engine::Subscription Wire();

private:
    void Land();
    void Swipe(const engine::PointerEventData& e);

    ButterCutConfig config_;
    Carry carry_;
    StrokeMeter meter_;
    engine::Subscription halfDrag_;
};

}  // namespace MiniGames::General::Gestures
