#pragma once
// Frying on the stove, the way the burger and the hot dog do it: the food is carried into the
// pan, the stove is switched on and sizzles, a tap on the pan turns the food, the knob switches
// the stove off, and the cooked food is carried from the pan to the plate.
//
//   FryingPan pan(parts, config, hooks, analytics, sound);
//   _disposable += pan.Wire();          // holder drag, stove button, pan tap, knob
//   pan.ReadyForStove();                // the stove button takes a press; the knob pulses
//
// The stove button (`stove`) is a press area over the knob; after it has been pressed it hides
// and the knob (`knob`) beneath takes the press that switches the stove off. Both pulse as a
// hint while they wait for the child.
//
// Only a drag that ends over the pan (before the stove was switched off) or over the plate
// (after) moves the food: a bare tap on the food never plates it, whatever it touched before.
// The frying loop belongs to the pan: Stop() ends it, and the owner calls it when its step is
// hidden or its scene ends, so that the sizzle never outlives the step.
#include <functional>
#include <memory>
#include <string>

#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/General/Gestures/DropZone.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/core/Math.h"
#include "engine/motion/Sequence.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Button;
class Collider2D;
class Image;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::General {

// The calling view's elements.
struct FryingParts {
    engine::Image* holder = nullptr;      // carries the food; a trigger collider on its node
    engine::Image* food = nullptr;        // the food's picture inside the holder
    engine::SkeletonGraphic* pan = nullptr;
    engine::Button* panButton = nullptr;  // the tap that turns the food
    engine::Collider2D* panZone = nullptr;  // named "Pan"
    engine::Button* stove = nullptr;      // switches the stove on
    engine::Button* knob = nullptr;       // switches it off
    engine::Image* knobImage = nullptr;
    engine::Collider2D* plateZone = nullptr;  // named "Plate"; off until the stove is off
    engine::Vec2* home = nullptr;             // the view's startPos
    const float* scaleFactor = nullptr;       // the view's scaleFactor
};

// The parts below a frying view's root, by their element names: "ingredientWrapper",
// "ingredient", "panSkeleton" (with "Pan" below it), "btnActivate", "btnDeactivate" and "Plate".
// A missing one is a broken template, reported with the view's name.
FryingParts FindFryingParts(const engine::Node& viewRoot);

// One game's row.
struct FryingConfig {
    std::string game;            // "start.game.burger"
    engine::Vec2 panPoint;       // anchored position of the holder in the pan
    engine::Vec2 platePoint;     // and on the plate
    // "tap.on.pan" is sent at the tap (burger) or when the food has turned (hot dog).
    bool tapReportedAtTap = true;
    // The pan's entries: idle with the stove off (loop), frying (loop), turning (once), frying
    // after the turn (loop), and frying food that is not turned (once).
    int idleEntry = 0;
    int fryingEntry = 2;
    int turnEntry = 3;
    int friedEntry = 4;
    int unturnedEntry = 6;
    float turnDelay = 1.5f;  // seconds of frying before the pan takes a tap, and after the turn
};

// What the owning step adds; every member is optional.
struct FryingHooks {
    std::function<std::string()> panSkin{};       // the pan's skin with the food in it
    std::function<std::string()> cookedSprite{};  // the cooked picture; empty keeps the raw one
    std::function<bool()> staysUnturned{};        // food that fries without a turn (the egg)
    std::function<void()> inPan{};                // the food lies in the pan
    std::function<void()> stoveOn{};
    std::function<void()> plated{};               // the food lies on the plate
};

class FryingPan {
public:
    enum class Stage { Raw, InPan, Ready, Frying, Turnable, Turning, Done, Off, Plated };

    // Green while waiting for the first press and after the turn, grey for the unturned food.
    static constexpr engine::Color kPulseGreen{0.6392157f, 1, 0.6392157f, 1};
    static constexpr engine::Color kPulseGrey{0.78431374f, 0.78431374f, 0.78431374f, 1};

    FryingPan(FryingParts parts, FryingConfig config, FryingHooks hooks,
              std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
              std::shared_ptr<Tools::Sounds::ISoundService> soundService);
    ~FryingPan();
    FryingPan(const FryingPan&) = delete;
    FryingPan& operator=(const FryingPan&) = delete;

    // The stove button, the pan tap and the knob; the stove starts disabled.
    [[nodiscard]] engine::Subscription Wire();
    // The holder's drag onto the pan and later onto the plate.
    [[nodiscard]] engine::Subscription WireHolder();
    // The food is ready for the stove: the stove button takes a press and the knob pulses.
    void ReadyForStove();
    // Ends the frying loop if it plays.
    void Stop();

    Stage CurrentStage() const { return _stage; }
    bool IsSizzling() const { return _sizzling; }

private:
    // Tween and animation completions outlive nothing: once the pan is gone they do nothing.
    std::function<void()> Guarded(std::function<void()> fn) const;
    void Click();
    void Send(const std::string& option);
    void Pulse(engine::Color colour);
    void StopPulse();
    void SetPanTouchable(bool touchable);
    void SetKnobTouchable(bool touchable);
    // The holder is over the pan while raw, or over the plate once the stove is off.
    bool OverItsTarget() const;
    void Drop();
    void PutInPan();
    void PutOnPlate();
    void StoveOn();
    void Turn();
    void Cooked();
    void StoveOff();

    FryingParts _parts;
    FryingConfig _config;
    FryingHooks _hooks;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    Gestures::Carry _carry;
    Gestures::DropZone _panDrop;
    Gestures::DropZone _plateDrop;
    engine::Sequence _pulse;
    engine::SubscriptionSet _timers;
    Stage _stage = Stage::Raw;
    bool _sizzling = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace MiniGames::General
