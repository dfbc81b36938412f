#pragma once
// A jug carried to the bowl pours by itself: its skeleton's pour entry carries the named events
// "start", "half" and "end", which drive the bowl's filling.
//
//   JugPour milk({.carry = {.element = v.MilkAnim(), .home = &v.startPos, .scaleFactor = &v.scaleFactor},
//                 .jug = v.MilkAnim(), .bowl = v.BowlAnim(), .point = v.MilkPoint(), .bowlEntry = 4,
//                 .sounds = _soundService.get(), .busy = &v.isAnimation, .fingerUp = &v.isPointerMilk, …,
//                 .finished = [this] { SendAction("use.milk"); … }});
//   _disposable += milk.Wire();
//
// Touching "Bowl", the jug glides to `point` and pours (GameSounds::WaterLong). The bowl's
// `bowlEntry` starts at the pour's "start". A child who keeps the finger down past "half" pours
// everything at once; one who let go before "half" sees the pour stop there (the bowl's filling
// pauses, the jug goes home half full) and must bring it again: the rest of the pour
// (GameSounds::Water) resumes the filling at its "start". At "end" the jug goes home empty and
// inert, is drawn behind its neighbours, and `finished` runs.
//
// Every jug keeps its own state: a poured jug never pours or moves again, whatever another jug
// sharing the view's fields does (two jugs on one step must not unlock each other).
#include <functional>
#include <string>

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

struct JugEntries {
    int halfFull = 1, empty = 2, fullPour = 3, restPour = 4, stop = 6;
};

struct JugPourConfig {
    CarryConfig carry;
    engine::SkeletonGraphic* jug = nullptr;   // the carried element itself
    engine::SkeletonGraphic* bowl = nullptr;
    engine::Node* point = nullptr;            // where the jug stands while pouring
    int bowlEntry = 4;                        // the bowl's filling
    JugEntries entries;
    Tools::Sounds::ISoundService* sounds = nullptr;
    // The view's fields (any may be null); the jug decides by its own state and writes these.
    bool* over = nullptr;           // touching the bowl
    bool* busy = nullptr;           // a scripted animation runs: nothing follows the finger
    bool* fingerUp = nullptr;       // the finger has been lifted from the jug
    bool* halfPassed = nullptr;     // the running pour passed "half" (and stopped there)
    bool* poured = nullptr;         // the pour reached "end"
    int* bowlEntryField = nullptr;  // `bowlEntry`, stored at pick-up
    bool* bowlStarted = nullptr;    // the bowl's filling has started for this pour
    std::function<void()> pourStarted;  // a full pour begins
    std::function<void()> finished;     // the pour reached "end"; the jug is on its way home
};

class JugPour {
public:
    explicit JugPour(JugPourConfig config);
    JugPour(const JugPour&) = delete;
    JugPour& operator=(const JugPour&) = delete;

    [[nodiscard]] engine::Subscription Wire();

    bool Poured() const { return poured_; }
    Carry& GetCarry() { return carry_; }

private:
    void PickUp();
    void Release();
    void Pour();
    void OnEvent(const std::string& name);
    void FullHalf(const std::string& name);
    void FullStart(const std::string& name);
    void HalfStart(const std::string& name);
    void FullEnd(const std::string& name);
    void Set(bool* field, bool value) {
        if (field) *field = value;
    }
    bool Busy() const { return busy_ ? *busy_ : ownBusy_; }
    void SetBusy(bool value) { *(busy_ ? busy_ : &ownBusy_) = value; }

    JugPourConfig config_;
    Carry carry_;
    bool* busy_;
    bool ownBusy_ = false;
    bool poured_ = false, fingerUp_ = false, halfPassed_ = false, bowlStarted_ = false;
    // Which of the pour's handlers listen now, in the order they hear each event.
    bool fullHalf_ = false, fullStart_ = false, halfStart_ = false, fullEnd_ = false;
};

}  // namespace MiniGames::General::Gestures
