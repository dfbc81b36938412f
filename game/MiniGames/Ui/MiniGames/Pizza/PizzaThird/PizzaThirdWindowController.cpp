/*
 * Runs the step as a chain of callbacks that starts with the subscriptions made in Initialize. A
 * held bottle that touches the dough sets isEndSouce, glides to the pouring point and reaches
 * Pour, whose spread animation ends in SauceSpread; that brings in the grater and moves the hint
 * on. From then on the grater drives CheeseGrated, and at its end CheeseDone. The progress flags
 * live in the view, and isEndSouce and isEndCheese are set once and never reset here, so neither
 * half can run twice.
 */
#include "MiniGames/Ui/MiniGames/Pizza/PizzaThird/PizzaThirdWindowController.h"

#include <cmath>

#include "MiniGames/General/Gestures/Grater.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/reactive/UiStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"

namespace MiniGames::Ui::MiniGames::Pizza {

using engine::Ease;
using Tools::Sounds::GameSounds;

namespace {
// Positions in a bottle's animation list, passed to PlayAnimation and PlayOnce; the view checks
// that the first bottle has three.
constexpr int kHeld = 0;
constexpr int kPouring = 1;
constexpr int kIdle = 2;
// Positions in the animation list of the sauce on the dough, which needs two.
constexpr int kSpreading = 0;
constexpr int kSpread = 1;
// Only upward strokes faster than 600 px/s (10 px a frame at 60 fps) grate.
const General::Gestures::StrokeConfig kGrating{.countsAt = 600, .direction = {0, 1}, .beyond = true};
const char* const kDough = "Dough";

// Sets the tint to white as well, so only the opacity varies between calls. The value is not
// clamped here.
void SetAlpha(engine::Image& image, float alpha) { image.color = engine::Color{1, 1, 1, alpha}; }
}  // namespace

std::string PizzaThirdWindowController::SauceOption(const std::string& skin) {
    const std::string prefix = "sauce_";
    // The length test also turns away a bare "sauce_", which would leave an empty option.
    // "sauce_red" has nine characters against six, matches the prefix and yields "red".
    if (skin.size() <= prefix.size() || skin.compare(0, prefix.size(), prefix) != 0) return "";
    return skin.substr(prefix.size());
}

PizzaThirdWindowController::PizzaThirdWindowController(
    std::shared_ptr<PizzaThirdWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)} {}

// The stage is the view's countTutorial, which SauceSpread raises from 0 to 1. Any other stage has
// no trigger and gives an empty string.
const char* PizzaThirdWindowController::HintTrigger(int countTutorial) {
    switch (countTutorial) {
        case 0: return "IsSouce";
        case 1: return "IsCheese";
        default: return "";
    }
}

void PizzaThirdWindowController::Initialize() {
    View->SettingsScaleFactor();
    // Read before the grater can move the handle, because CheeseGrated measures travel from this
    // resting x. The cast drops the fraction, so 12.7 is kept as 12.
    View->posCheese = int(View->ScrollbarCheese()->GetNode().anchoredPosition.x);
    _grater.emplace(General::Gestures::GraterConfig{.handle = View->ScrollbarCheese(),
                                                    .tool = View->Easter(),
                                                    .shavings = View->CheeseParticle(),
                                                    .strokes = kGrating,
                                                    .moved = [this](float x) { CheeseGrated(x); },
                                                    .done = [this] { CheeseDone(); }});
    _disposable += _grater->Wire();
    for (engine::SkeletonGraphic* bottle : View->AnimSouce()) SubscribeBottle(*bottle);
    // Must be filled before either tutorial button handler runs, since both use _hint without
    // testing it.
    _hint.emplace(_step.Hint(General::StepHintOf(*View, &HintTrigger, View->countTutorial)));
    _hint->Subscribe(_disposable);
}

void PizzaThirdWindowController::Dispose() { _disposable.Clear(); }

// Each bottle gets its own handlers with its own pointer, while _held and isEndSouce are shared by
// all bottles and decide which one may pour.
void PizzaThirdWindowController::SubscribeBottle(engine::SkeletonGraphic& bottle) {
    engine::SkeletonGraphic* b = &bottle;
    engine::Node& node = bottle.GetNode();
    _disposable += engine::OnBeginDragAsObservable(node).Subscribe([this, b] {
        if (View->isEndSouce) return;
        _held = b;
        BeginDragForSkeleton(*b);
        b->PlayAnimation(kHeld, true);
        // The sauce on the dough takes the bottle's skin at pick-up, so it matches before the pour
        // begins. Picking up another bottle first simply overwrites both the name and the skin.
        View->nameSouce = b->initialSkinName;
        engine::SkeletonGraphic& spread = *View->AnimSouceOnFlour();
        spread.SetSkin(View->nameSouce);
        spread.SetToSetupPose();
    });
    _disposable += engine::OnDragAsObservable(node).Subscribe([this, b](const engine::PointerEventData& e) {
        if (!View->isEndSouce) OnDrag(e, *b);
    });
    _disposable += engine::OnEndDragAsObservable(node).Subscribe([this, b] {
        // Letting go after the pour was triggered does nothing here, because Pour sends the bottle
        // home itself once its animation ends.
        if (View->isEndSouce) return;
        // Clears only its own claim, as another finger may have picked up a different bottle
        // since.
        if (_held == b) _held = nullptr;
        b->PlayAnimation(kIdle, true);
        EndDrag(*b);
    });
    _disposable += engine::OnTrigger(node, engine::TriggerPhase::Enter, [this, b](const engine::Contact2D& c) {
        if (c.otherName != kDough || View->isEndSouce || _held != b) return;
        // Set before the glide starts, so that a second contact, a further drag or another bottle
        // is ignored during the half second it takes.
        View->isEndSouce = true;
        _held = nullptr;
        engine::Tweens::MoveAnchored(b->GetNode(), View->PointSouce()->anchoredPosition, 0.5f)
            .SetEase(Ease::Linear)
            .OnComplete([this, b] { Pour(*b); });
    });
    _disposable += engine::OnTrigger(node, engine::TriggerPhase::Exit, [b](const engine::Contact2D& c) {
        if (c.otherName == kDough) b->PlayAnimation(kIdle, true);
    });
}

// Raycasts stay off until the flight home lands. The start is kept as a world position because
// EndDrag tweens in world space, whereas OnDrag changes the anchored position.
void PizzaThirdWindowController::BeginDragForSkeleton(engine::SkeletonGraphic& bottle) {
    bottle.raycastTarget = false;
    View->startPos = bottle.GetNode().WorldPosition();
}

void PizzaThirdWindowController::OnDrag(const engine::PointerEventData& e, engine::SkeletonGraphic& bottle) {
    engine::Node& node = bottle.GetNode();
    // The pointer delta is divided by the canvas scale so the bottle keeps up with the finger: at
    // a scale of 1.5, a delta of 30 moves it 20 units. Initialize reads the scale beforehand.
    node.anchoredPosition = node.anchoredPosition + e.delta / View->scaleFactor;
}

void PizzaThirdWindowController::EndDrag(engine::SkeletonGraphic& bottle) {
    engine::SkeletonGraphic* b = &bottle;
    engine::Tweens::Move(bottle.GetNode(), View->startPos, 0.5f).SetEase(Ease::Linear).OnComplete([this, b] {
        // After a pour the bottle stays untouchable; if no sauce was poured, it can be picked up
        // again once it is back.
        if (!View->isEndSouce) b->raycastTarget = true;
    });
}

// The bottle's pour and the spreading sauce start together but end separately: the first only
// sends the bottle home, the second carries the step on.
void PizzaThirdWindowController::Pour(engine::SkeletonGraphic& bottle) {
    engine::SkeletonGraphic* b = &bottle;
    _step.soundService->GameEffectPlay(GameSounds::Sauce, false, 1.0f);
    engine::PlayOnce(bottle, kPouring, [this, b] {
        b->PlayAnimation(kIdle, true);
        EndDrag(*b);
    });
    // Subscribed here and not in Initialize, so just the pouring bottle is heard; isEndSouce lets
    // this happen once.
    _disposable += engine::OnSkeletonEvent(bottle, [this](const std::string& name) { HandlerFlourSouce(name); });
    engine::PlayOnce(*View->AnimSouceOnFlour(), kSpreading, [this, b] { SauceSpread(*b); });
}

void PizzaThirdWindowController::HandlerFlourSouce(const std::string& eventName) {
    if (eventName == "start") View->AnimSouceOnFlour()->SetTimeScale(1);
}

void PizzaThirdWindowController::SauceSpread(engine::SkeletonGraphic& bottle) {
    std::string option = SauceOption(bottle.initialSkinName);
    // A skin without the sauce prefix sends no event, yet the step goes on as usual.
    if (!option.empty()) _step.Send("choose.sauce", option);
    View->AnimSouceOnFlour()->PlayAnimation(kSpread, true);
    // The hint stage rises when the grater arrives, so a hint during the slide still belongs to
    // the sauce.
    engine::Tweens::MoveAnchored(View->Easter(), View->PointCheeseEraser()->anchoredPosition, 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([this] { View->countTutorial += 1; });
}

void PizzaThirdWindowController::CheeseGrated(float x) {
    // The cheese on the pizza thickens in three layers as the grater travels.
    float start = float(View->posCheese);
    // With a resting x of 0, x = 60 gives the first layer 60 / 120 = 0.5, x = 150 gives the second
    // 50 / 100 = 0.5 and x = 300 gives the third 100 / 200 = 0.5. At exactly 100 or 200 two layers
    // are set, the new one starting from 0. A layer keeps its last alpha once x leaves its range,
    // and a negative x changes none.
    if (x >= 0 && x <= 100) SetAlpha(*View->CheeseOnPizzaFirst(), std::fabs(start - x) / 120);
    if (x >= 100 && x <= 200) SetAlpha(*View->CheeseOnPizzaHalf(), std::fabs(start - x + 100) / 100);
    if (x >= 200) SetAlpha(*View->CheeseOnPizza(), std::fabs(start - x + 200) / 200);
}

void PizzaThirdWindowController::CheeseDone() {
    // Keeps a repeated call from sending the event and opening the next window again.
    if (View->isEndCheese) return;
    View->isEndCheese = true;
    _step.Send("add.cheese");
    _step.OpenNext(Windows::EWindowName(Windows::EWindow::PizzaFourth));
}

void PizzaThirdWindowController::HandlerTutorialBtnClick() { _hint->Open(); }
void PizzaThirdWindowController::HandlerTutorialCloseBtnClick() { _hint->Close(); }

}  // namespace MiniGames::Ui::MiniGames::Pizza
