#pragma once
// Cutting the bun, as the burger and the hot dog play it: a finger moving over the bun cuts
// it on its first moved frame. The blade sounds, the cutting line goes, the upper half lifts
// off over half a second, and then the step's event is sent and the next step opens, once.
//
// Every finger that moved this frame counts, slow or fast, in any direction, except one that
// flies rightward at 6,000 px/s or more (100 px in a 60 Hz frame): at that speed the finger
// has skipped across the bun rather than drawn the knife through it. The rule is a speed, so
// a 120 Hz screen asks for the same finger as a 60 Hz one.
#include <memory>

#include "MiniGames/General/Hint/HintPanel.h"
#include "engine/core/Math.h"
#include "engine/di/SignalBus.h"
#include "engine/motion/Tween.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Image;
class Node;
class Button;
struct PointerEventData;
}  // namespace engine

namespace MiniGames::General {

// The cut view's elements, found by node name in the step's template.
struct BunCutElements {
    engine::Image* bunUp = nullptr;
    engine::Node* line = nullptr;
    engine::Image* sliceImg = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnCloseTutorial = nullptr;
    engine::Node* windowTutorial = nullptr;

    static BunCutElements Find(const engine::Node& root);
};

struct BunCutRow {
    const char* game;        // "start.game.burger"
    const char* cutEvent;    // "cut.burger"
    const char* nextWindow;  // "BurgerFive"
};

class BunCutStep {
public:
    static constexpr float kSkipsRightAt = 6000;  // px/s
    static constexpr float kLiftSeconds = 0.5f;
    static constexpr engine::Vec2 kLiftTo{0, 250};

    BunCutStep(BunCutRow row, const BunCutElements& elements, bool* isCut,
               std::shared_ptr<engine::di::SignalBus> signalBus,
               std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
               std::shared_ptr<Tools::Sounds::ISoundService> soundService);
    ~BunCutStep();
    BunCutStep(const BunCutStep&) = delete;
    BunCutStep& operator=(const BunCutStep&) = delete;

    // The drags over the bun and the hint, into the owner's set.
    void Subscribe(engine::SubscriptionSet& into);
    void Dispose();

    // Whether one finger's movement over `seconds` cuts.
    static bool Cuts(engine::Vec2 movement, float seconds);
    // A drag event over the bun: every finger that moved this frame is tried.
    void OnDrag(const engine::PointerEventData& e);
    void Cut();

private:
    BunCutRow _row;
    BunCutElements _elements;
    bool* _isCut;
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    HintPanel _hint;
    engine::Tween _lift;
};

}  // namespace MiniGames::General
