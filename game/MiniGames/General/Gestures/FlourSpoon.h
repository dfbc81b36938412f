#pragma once
// A spoon that scoops flour from the bag ("Flour") and pours it into the bowl ("Bowl").
// Touching the flour while empty, the spoon glides to `point` (0.5 s), stops catching the
// pointer, scoops (GameSounds::Spoon, `scoop` entry) and loops `full`; it then stays under a
// finger still down or goes home if the finger was lifted. The first scoop moves the stage on
// and makes the spoon touchable again. A full spoon in the bowl pours (`pour` entry) and
// `poured` runs; a full spoon taken out of the bowl before its pour is over keeps its flour and
// must be brought in again. What comes after a pour (one spoonful or three) is the step's, in
// `poured` and `leftAfterPour`.
//
//   FlourSpoon spoon({.carry = {.element = v.SpoonAnim(), …}, .spoon = v.SpoonAnim(), .point = v.PointSpoon(),
//                     .sounds = …, .busy = &s.isAnimation, .over = &s.isAction, .empty = &s.takeFlour,
//                     .pouredField = &s.activeAnimSpoon, .fingerDown = &s.isPointerSpoon,
//                     .firstScoop = &s.isTutorFlour, .stage = &s.countTutorial, .poured = …});
#include <functional>

#include "MiniGames/General/Gestures/Carry.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Node;
class SkeletonGraphic;
}  // namespace engine
namespace Tools::Sounds {
class ISoundService;
}

namespace MiniGames::General::Gestures {

struct FlourSpoonEntries {
    int emptied = 0, scoop = 1, full = 2, pour = 3;
};

struct FlourSpoonConfig {
    CarryConfig carry;
    engine::SkeletonGraphic* spoon = nullptr;  // the carried element itself
    engine::Node* point = nullptr;             // where the spoon scoops
    Tools::Sounds::ISoundService* sounds = nullptr;
    FlourSpoonEntries entries;
    // The view's fields.
    bool* busy = nullptr;        // a scripted animation runs: the spoon does not follow
    bool* over = nullptr;        // in the bowl
    bool* empty = nullptr;       // may scoop
    bool* pouredField = nullptr; // the flour of this spoonful is in the bowl
    bool* fingerDown = nullptr;
    bool* firstScoop = nullptr;  // the first scoop has moved the stage on
    int* stage = nullptr;
    // Whether a drag moves the spoon (besides the spoon not being busy).
    std::function<bool()> follows;
    std::function<void()> touchedFlour;  // as it starts to scoop
    std::function<void()> scooped;       // the spoon is full
    std::function<void()> enteredFull;   // a full spoon reaches the bowl, before it pours
    std::function<void()> poured;        // the pour is over (*pouredField is set)
    std::function<void()> leftAfterPour; // the emptied spoon left the bowl
};

class FlourSpoon {
public:
    explicit FlourSpoon(FlourSpoonConfig config);
    FlourSpoon(const FlourSpoon&) = delete;
    FlourSpoon& operator=(const FlourSpoon&) = delete;

    [[nodiscard]] engine::Subscription Wire();
    Carry& GetCarry() { return carry_; }

private:
    void Scoop();
    void EnterBowl();
    void LeaveBowl();

    FlourSpoonConfig config_;
    Carry carry_;
};

}  // namespace MiniGames::General::Gestures
