#pragma once
// The oven step the cake, the burger and the hot dog share. The child carries the tray into
// the oven, pulls the door shut and presses the switch; the gauge runs from 0 to 1 in 10 s
// while the food plays its bake. At the bake's "ready" the food holds and the ready button
// pulses: pressing it opens the door and moves on. Unpressed, the button goes at gauge 0.69,
// the food bakes on to "burnt", and at gauge 1 the door opens by itself onto the try-again
// panel, whose button resets the step behind the loading-refresh screen.
//
// The gauge's moments (0.33, 0.69, 1) fire once each per bake, whatever the frame length,
// and the step keeps one phase: a "ready" that arrives after the ready moment has passed is
// ignored, and the ready button only acts in the ready phase, so one long frame can neither
// leave the button up over the try-again panel nor advance with burnt food.
#include <memory>
#include <string>

#include "MiniGames/General/Hint/HintPanel.h"
#include "MiniGames/General/Oven/OvenElements.h"
#include "MiniGames/General/Oven/OvenGauge.h"
#include "engine/core/Math.h"
#include "engine/di/SignalBus.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "engine/reactive/Subscription.h"

namespace engine {
struct Contact2D;
}

namespace MiniGames::General {

// How one game's oven differs from the others'.
struct OvenRow {
    const char* game;             // "start.game.cake"
    const char* trayInOvenEvent;  // "get.cupcakes.to.bake"
    const char* nextWindow;       // "FourthCake"
    OvenFieldNames fields;
    int rawIdle;                  // entries of the food's animation list
    int burntIdle;
    int bake;
    float switchPulseHalf;        // seconds of each half of the switch's pulse
    bool switchPulseLinear;
    bool whitenSwitchBeforeClick;
    float bakingVolume;
    bool lockHintWhileOpen;
};

// The view's state the step reads and writes.
struct OvenViewState {
    float* scaleFactor = nullptr;
    engine::Vec2* startPos = nullptr;
    bool* isAction = nullptr;
};

enum class EOvenPhase { TrayOut, TrayGoingIn, TrayParked, DoorShut, Baking, Ready, OverBaking, Burnt, Leaving };

class OvenStep {
public:
    static constexpr float kBakeSeconds = 10;
    static constexpr float kResume = 0.33f;
    static constexpr float kReadyEnds = 0.69f;
    static constexpr float kBurnt = 1.0f;
    static constexpr float kTraySeconds = 0.5f;
    static constexpr float kDoorOpenSeconds = 3;
    static constexpr float kPulseHalf = 0.3f;

    OvenStep(OvenRow row, const OvenElements& elements, OvenViewState state,
             std::shared_ptr<engine::di::SignalBus> signalBus,
             std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
             std::shared_ptr<Tools::Sounds::ISoundService> soundService);
    ~OvenStep();
    OvenStep(const OvenStep&) = delete;
    OvenStep& operator=(const OvenStep&) = delete;

    // Reads the canvas scale factor and subscribes the tray, the door, the buttons and the hint.
    void Initialize(engine::SubscriptionSet& into);
    // Stops the step's tweens and listeners (the scene ends).
    void Dispose();

    EOvenPhase Phase() const { return _phase; }
    const OvenElements& Elements() const { return _elements; }

    // The handlers, as the engine calls them (public for tests of their rules).
    void BeginDrag();
    void OnDrag(engine::Vec2 worldDelta);
    void EndDrag();
    void TriggerEnter();
    void TriggerExit();
    void DoorChanged(float value);
    void SwitchClick();
    void GaugeChanged(float value);
    void FoodEvent(const std::string& name);
    void ReadyClick();
    void RefreshScene();

private:
    void Send(const std::string& option);
    void Click();
    void SetFoodSpeed(float speed);
    void ResetScene();
    void KillPulses();
    void StopBakeListeners();
    engine::Sequence Pulse(engine::Image& image, engine::Color tint, float half, int loops, bool linear);

    OvenRow _row;
    OvenElements _elements;
    OvenViewState _state;
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    HintPanel _hint;
    OvenGauge _gauge;
    EOvenPhase _phase = EOvenPhase::TrayOut;
    engine::Vec2 _trayHome;
    int _zones = 0;  // trigger zones the tray is inside
    bool _readySeen = false;
    bool _burntSeen = false;
    engine::Sequence _animSlider;
    engine::Sequence _animBtn;
    engine::Tween _bake;
    engine::Tween _door;
    engine::Tween _trayMove;
    engine::SubscriptionSet _bakeListeners;
};

}  // namespace MiniGames::General
