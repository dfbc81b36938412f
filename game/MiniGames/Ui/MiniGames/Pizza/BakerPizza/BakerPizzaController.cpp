/*
 * Runs the oven step on nodes borrowed from the toppings view: the pizza, its two cheese layers
 * and the bake button, whose node later receives the taps. OnShow starts the chain of peel tweens
 * and a per-frame update side by side; taps are connected only when the last fade ends. Tap raises
 * the bar and EveryFrame lowers it and checks for the end, so the two meet only in the slider's
 * value and the view's fields. Baked then moves the pizza into the finish view and opens that
 * step.
 */
#include "MiniGames/Ui/MiniGames/Pizza/BakerPizza/BakerPizzaController.h"

#include <functional>

#include "MiniGames/Ui/MiniGames/Pizza/FinishPizza/FinishPizzaView.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFourth/PizzaFourthWindowView.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/UiStreams.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace MiniGames::Ui::MiniGames::Pizza {

using engine::Ease;
using Tools::Sounds::GameSounds;

namespace {
constexpr float kPeelSeconds = 2;
constexpr float kPeelExitDrop = 2560;
constexpr float kFadeSeconds = 0.4f;
constexpr float kBakedAt = 0.99f;

// The raw cheese may be drawn in several layers: every picture of it fades together.
void ForEachImage(engine::Node& node, const std::function<void(engine::Image&)>& fn) {
    if (auto* image = node.GetComponent<engine::Image>()) fn(*image);
    for (auto& child : node.Children()) ForEachImage(*child, fn);
}
}  // namespace

BakerPizzaController::BakerPizzaController(std::shared_ptr<BakerPizzaView> view,
                                           std::shared_ptr<engine::di::SignalBus> signalBus,
                                           std::shared_ptr<PizzaFourthWindowView> pizzaFourthWindowView,
                                           std::shared_ptr<FinishPizzaView> finishPizzaView,
                                           std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                           std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _pizzaFourthWindowView(std::move(pizzaFourthWindowView)),
      _finishPizzaView(std::move(finishPizzaView)) {}

void BakerPizzaController::Initialize() {
    View->SettingsScaleFactor();
    // The hint panel exists only from here on, so the two tutorial handlers must not be called
    // before Initialize.
    _hint.emplace(_step.Hint({.open = View->BtnTutorialClick(), .close = View->BtnTutorialClickClose(),
                              .panel = View->WindowTutorial(), .lockWhileOpen = false}));
    _hint->Subscribe(_disposable);
}

void BakerPizzaController::Dispose() {
    // Kept apart from the set because Baked ends the taps alone, while the frame updates go on
    // until Dispose.
    _tapSubscription.Dispose();
    _disposable.Clear();
}

void BakerPizzaController::OnShow() {
    // Shown again after a pop-up above it closes: the bake is already under way.
    if (_shown) return;
    _shown = true;
    BakerButton();
    _step.soundService->GameEffectPlay(GameSounds::Baking, true, 1.0f);
    _disposable += engine::Reactive::EveryFrame().Subscribe([this] { EveryFrame(); });
}

void BakerPizzaController::BakerButton() {
    PizzaFourthWindowView& pizzaView = *_pizzaFourthWindowView;
    engine::Button& bakerBtn = *pizzaView.BakerBtn();
    // The button itself stays disabled for good; only its node is used again, as the surface for
    // taps once the peel has left.
    bakerBtn.SetEnabled(false);
    auto* bakerImage = bakerBtn.GetNode().GetComponent<engine::Image>();
    if (bakerImage) bakerImage->raycastTarget = false;
    // A static body is not moved by forces, so physics does not pull the pizza away from where the
    // tweens and parents put it.
    if (auto* body = pizzaView.Pizza()->GetComponent<engine::Rigidbody2D>()) body->bodyType = engine::BodyType::Static;
    // The view has no cheese layers of its own. They must be set before the fades below and before
    // the first tap, which both use them.
    View->SetCheeseNotReady(pizzaView.CheeseNotReady());
    View->SetCheeseReady(pizzaView.CheeseReady());

    engine::Node* point2 = View->Point2();
    engine::Tweens::MoveAnchored(View->Wood(), point2->anchoredPosition, kPeelSeconds).OnComplete([this, point2] {
        // The pizza goes under the target point before the peel leaves, so the second move takes
        // the peel away alone.
        _pizzaFourthWindowView->Pizza()->SetParent(point2, true);
        engine::Vec2 exit = point2->anchoredPosition + engine::Vec2{0, -kPeelExitDrop};
        engine::Tweens::MoveAnchored(View->Wood(), exit, kPeelSeconds).OnComplete([this] {
            engine::Tweens::Fade(*View->CheeseReady(), 0.2f, kFadeSeconds).SetEase(Ease::Linear);
            engine::Tweens::Fade(*View->CheeseNotReady(), 0.8f, kFadeSeconds).SetEase(Ease::Linear);
            engine::Tweens::Fade(*View->PizzaReady(), 0.2f, kFadeSeconds).SetEase(Ease::Linear).OnComplete([this] {
                // Taps open about 4.4 s after the start: 2 s in, 2 s out and 0.4 s of fading.
                // Until then the node ignores touches.
                engine::Node& bakerNode = _pizzaFourthWindowView->BakerBtn()->GetNode();
                if (auto* image = bakerNode.GetComponent<engine::Image>()) image->raycastTarget = true;
                engine::Node& ready = View->PizzaReady()->GetNode();
                ready.SetParent(&bakerNode, true);
                // First among its siblings, the baked picture is drawn behind the node's other
                // children.
                ready.SetAsFirstSibling();
                _tapSubscription = engine::OnPointerClickAsObservable(bakerNode).Subscribe([this] { Tap(); });
            });
        });
    });
}

// Raises the bar by one tap and derives the cheese from the new value. With the bar at 0.2 and the
// stored alpha at 1, a tap gives 0.3: the melted cheese gets 0.3, the raw cheese 1 - 0.3 + 0.1 =
// 0.8, and 1 - 0.3 + 0.5 = 1.2 is stored for the next tap. The stored alpha carries over from tap
// to tap, so the result depends on the number of taps as well as on the bar.
void BakerPizzaController::Tap() {
    _step.Click();
    engine::Slider& bar = *View->ProgressBar();
    bar.SetValue(bar.value + View->tapValue);
    float value = bar.value;
    View->CheeseReady()->alpha = value;
    float rawAlpha = View->alpha - value + 0.1f;
    ForEachImage(View->CheeseNotReady()->GetNode(), [rawAlpha](engine::Image& image) {
        image.color = engine::Color{1, 1, 1, rawAlpha};
    });
    View->alpha = View->alpha - value + 0.5f;
}

void BakerPizzaController::EveryFrame() {
    engine::Slider& bar = *View->ProgressBar();
    // A bar resting at the floor swings by one step: 0.2 becomes 0.199, and the next frame lifts
    // it back to 0.2. The step is per frame, so the bar sinks faster at a higher frame rate.
    if (bar.value < View->baseFill) bar.SetValue(View->baseFill);
    else bar.SetValue(bar.value - View->decayRate);
    float value = bar.value;
    for (engine::Node* fire : View->FireObj()) fire->localScale = {value, value, value};
    engine::CanvasGroup& baked = *View->PizzaReady();
    // Above the floor the baked picture follows the bar upwards only: at 0.5 it stays 0.5 while
    // the bar sinks to 0.4. At the floor the floor is subtracted, so an untouched bar of 0.2 gives
    // 0 and the picture is hidden.
    if (value > baked.alpha) baked.alpha = value > View->baseFill ? value : value - View->baseFill;
    if (value >= kBakedAt && !View->isEndGame) Baked();
}

void BakerPizzaController::Baked() {
    // Set first, because the frame updates continue and the bar may stay above the threshold for
    // several frames; without it the step would finish again in each of them.
    View->isEndGame = true;
    _step.Send("tap.to.cook");
    engine::Node& pizza = *_pizzaFourthWindowView->Pizza();
    pizza.localScale = {0.7f, 0.6f, 0.7f};
    // The pizza is moved before the next step opens, so it already lies at the finish point when
    // that window appears. The position is zeroed after the change of parent because it is
    // relative to the new one.
    pizza.SetParent(_finishPizzaView->Point());
    pizza.SetLocalPosition({0, 0});
    _tapSubscription.Dispose();
    _step.soundService->ClearGameEffect();
    _step.OpenNext(Windows::EWindowName(Windows::EWindow::FinishPizza));
}

void BakerPizzaController::HandleTutorialClick() { _hint->Open(); }
void BakerPizzaController::HandlerTutorialClickClose() { _hint->Close(); }

}  // namespace MiniGames::Ui::MiniGames::Pizza
