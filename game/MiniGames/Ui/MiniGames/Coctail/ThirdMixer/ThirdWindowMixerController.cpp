/*
 * Takes the blender from its filling to the mixed drink: OnShow dresses the skeleton in the chosen
 * skins, plays the filling and sets the start button pulsing, and a click plays the mixing, whose
 * completion opens the next window. Two flags let each half run once. The pulse loops without end,
 * so both the click and Dispose have to kill it.
 */
#include "MiniGames/Ui/MiniGames/Coctail/ThirdMixer/ThirdWindowMixerController.h"

#include "engine/motion/Tweens.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using Tools::Sounds::GameSounds;

namespace {
// Red and blue drop to about 0.64 while green stays full, which tints the button light green;
// there and back takes 0.6 s.
constexpr engine::Color kPulse{163.0f / 255, 1, 163.0f / 255, 1};
constexpr float kPulseSeconds = 0.3f;
}  // namespace

ThirdWindowMixerController::ThirdWindowMixerController(
    std::shared_ptr<ThirdWindowMixerView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kCocktailGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      _hint(_step.Hint(CocktailHintOf(View->Hint()))) {}

void ThirdWindowMixerController::Initialize() { _hint.Subscribe(_disposable); }

void ThirdWindowMixerController::Dispose() {
    _animTweenBtn.Kill();
    _disposable.Clear();
}

void ThirdWindowMixerController::OnShow() {
    // Once: the cup window above it is a normal window, but nothing ever goes back to here.
    if (_shown) return;
    _shown = true;
    auto& drink = *_selectMiniGamesCocktailService;
    engine::SkeletonGraphic& mixer = *View->MixerSkeleton();
    mixer.SetCombinedSkin(
        {drink.IsFirstNameSkin().Value(), drink.IsSecondNameSkin().Value(), drink.IsWaterNameSkin().Value()});
    // Runs after the skin change and before the animation, so the filling starts from the setup
    // pose of the new skin.
    mixer.SetSlotsToSetupPose();
    mixer.PlayAnimation(1, false);
    // Subscribed before the image check below, so a button without an image still works and merely
    // does not pulse.
    _disposable += engine::OnClickAsObservable(*View->BtnStart()).Subscribe([this] { HandlerBtnStartMixerClick(); });
    auto* image = View->BtnStart()->GetNode().GetComponent<engine::Image>();
    if (!image) return;
    _animTweenBtn = engine::Sequence();
    _animTweenBtn.Append(engine::Tweens::Color(*image, kPulse, kPulseSeconds))
        .Append(engine::Tweens::Color(*image, engine::Color{1, 1, 1, 1}, kPulseSeconds))
        .SetLoops(-1);
}

void ThirdWindowMixerController::HandlerBtnStartMixerClick() {
    // The handler is public, so the flag also stops a repeated call that does not come through the
    // disabled button.
    if (_started) return;
    _started = true;
    _animTweenBtn.Kill();
    engine::Button& button = *View->BtnStart();
    // Killing the pulse can leave the button half tinted, so white is restored by hand.
    if (auto* image = button.GetNode().GetComponent<engine::Image>()) image->color = engine::Color{1, 1, 1, 1};
    _step.Click();
    _step.soundService->GameEffectPlay(GameSounds::Blender, false, 1.0f);
    button.interactable = false;
    _step.Send("mixer.turn.on");
    engine::SkeletonGraphic* mixer = View->MixerSkeleton();
    auto mixing = mixer->PlayAnimation(2, false);
    if (!mixing) return;
    mixing->onComplete = [this, mixer] {
        mixer->PlayAnimation(3, true);
        _step.OpenNext("FourSelectCap");
    };
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
