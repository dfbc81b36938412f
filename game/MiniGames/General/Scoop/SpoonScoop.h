#pragma once
// A spoon the child carries between sources and targets: an empty spoon over a source scoops
// from it, a loaded spoon over a target gives its load away, and a spoon let go anywhere else
// flies home. The ice cream's scoops and the cocktail's melon balls are this mechanic.
//
//   SpoonScoop spoon({.spoon = view.Spoon(), .sources = {"Strawberry", "Chocolate", "Vanilla"},
//                     .targets = {"GlassBack"}, .home = [&] { return view.PointStartSpoon()->WorldPosition(); }});
//   _disposable += spoon.Wire({.scoop = [this](const std::string& from, auto loaded) { ...; loaded(); },
//                              .drop = [this](const std::string& to, auto emptied) { ...; emptied(); }});
//
// Which zone the spoon is over is known from its trigger contacts, by object name; leaving a
// zone forgets it, so a spoon that crossed a source and is let go elsewhere goes home instead
// of scooping from the place it passed. While a scoop or a drop plays (`IsBusy`) the spoon
// does not follow the finger and a release does nothing. An empty spoon ignores targets and a
// loaded one ignores sources.
//
// With `onContact` the scoop or drop starts the moment the spoon touches the zone, even mid
// drag; otherwise it starts when the spoon is let go over it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/General/Gestures/DropZone.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Graphic;
}

namespace MiniGames::General::Scoop {

struct SpoonScoopConfig {
    engine::Graphic* spoon = nullptr;
    std::vector<std::string> sources;
    std::vector<std::string> targets;
    bool onContact = false;
    // World position the spoon flies back to; unset: where the drag began.
    std::function<engine::Vec2()> home;
    const float* scaleFactor = nullptr;  // null: the main canvas's, read at each move
    float returnSeconds = 0.5f;
};

struct SpoonScoopHooks {
    // Plays the scoop from `source`; calls `loaded` once the spoon carries the load.
    std::function<void(const std::string& source, std::function<void()> loaded)> scoop;
    // Plays the drop onto `target`; calls `emptied` once the spoon is empty again.
    std::function<void(const std::string& target, std::function<void()> emptied)> drop;
    std::function<void()> pickedUp;  // the finger took the spoon (a click sound)
    std::function<void()> wentHome;  // a release over nothing brought the spoon back
};

class SpoonScoop {
public:
    explicit SpoonScoop(SpoonScoopConfig config);
    SpoonScoop(const SpoonScoop&) = delete;
    SpoonScoop& operator=(const SpoonScoop&) = delete;

    [[nodiscard]] engine::Subscription Wire(SpoonScoopHooks hooks);

    bool IsLoaded() const { return state_->loaded; }
    bool IsBusy() const { return state_->busy; }
    // The source or target the spoon is over now ("" over none).
    const std::string& OverSource() const { return state_->source; }
    const std::string& OverTarget() const { return state_->target; }
    // Sends the spoon home now (it catches the pointer again when it arrives).
    void GoHome(std::function<void()> arrived = {});
    // Ends the spoon's use: it stops following and reacting (the step is over).
    void Retire() { state_->busy = true; }
    Gestures::Carry& GetCarry() { return carry_; }

private:
    struct State {
        bool loaded = false;
        bool busy = false;
        std::string source;
        std::string target;
    };
    void Scoop();
    void Drop();

    SpoonScoopConfig config_;
    engine::Vec2 home_;
    Gestures::Carry carry_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::shared_ptr<SpoonScoopHooks> hooks_ = std::make_shared<SpoonScoopHooks>();
};

}  // namespace MiniGames::General::Scoop
