/*
 * Moves balls of ice cream from containers to the chosen form by way of a spoon. The SpoonScoop
 * helper reports where the spoon was let go through two hooks: scoop leads to TakeBall and drop to
 * PutBall, and each is given a callback to run once the spoon is loaded or emptied. No ball node
 * travels; pictures on the spoon and on the form are switched on and off instead. The counters
 * live in the view and decide the place of the next ball, the hint and the moment the decorating
 * step opens.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSix/IcecreamSixWindowController.h"

#include <algorithm>

#include "MiniGames/Ui/Windows/EWindow.h"
#include "engine/animation/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/reactive/UiStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using engine::Ease;
using Tools::Sounds::GameSounds;

namespace {
// Indexes into a container skeleton's animation list; the view checks at binding that the list has
// at least three entries.
constexpr int kScooping = 1;
constexpr int kScooped = 2;
constexpr float kMoveSeconds = 0.5f;
// Where each used container slides to (below the counter), and where the spoon flies at the end.
const engine::Vec2 kContainerAway[] = {{1700, -1260}, {-186, -1260}, {-1700, -1260}};
const engine::Vec2 kSpoonAway{791, -441};
}  // namespace

IcecreamSixWindowController::IcecreamSixWindowController(
    std::shared_ptr<IcecreamSixWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Systems::ISelectCapSystem> selectCapSystem,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _selectCapSystem(std::move(selectCapSystem)) {}

// The stage goes up by one in TakeBall and down by one in PutBall, so it swings between 0 and 1 as
// balls are scooped and placed. Other values give an empty trigger name.
const char* IcecreamSixWindowController::HintTrigger(int countTutorial) {
    switch (countTutorial) {
        case 0: return "IsSpoonEmpty";
        case 1: return "IsSpoonFull";
        default: return "";
    }
}

void IcecreamSixWindowController::Initialize() {
    // Fills View->scaleFactor, whose address goes into the config below.
    View->SettingsScaleFactor();
    General::Scoop::SpoonScoopConfig config;
    config.spoon = View->Spoon();
    config.sources = IcecreamSixWindowView::FlavourNames();
    config.targets = {"GlassBack"};
    config.home = [this] { return View->PointStartSpoon()->WorldPosition(); };
    // A pointer to the view's field, not a copy of the value, so the view has to outlive the
    // helper.
    config.scaleFactor = &View->scaleFactor;
    _spoon = std::make_unique<General::Scoop::SpoonScoop>(std::move(config));
    General::Scoop::SpoonScoopHooks hooks;
    hooks.scoop = [this](const std::string& source, std::function<void()> loaded) {
        const auto& names = IcecreamSixWindowView::FlavourNames();
        // The position of the name in the flavour list is the container number: "Chocolate" gives
        // 1. An unknown name gives 3, the list's size, which TakeBall turns away.
        int value = int(std::find(names.begin(), names.end(), source) - names.begin());
        TakeBall(value, std::move(loaded));
    };
    hooks.drop = [this](const std::string&, std::function<void()> emptied) { PutBall(std::move(emptied)); };
    hooks.pickedUp = [this] { _step.Click(); };
    _disposable += _spoon->Wire(std::move(hooks));
    _hint.emplace(_step.Hint(General::StepHintOf(*View, &HintTrigger, View->countTutorial)));
    _hint->Subscribe(_disposable);
}

void IcecreamSixWindowController::Dispose() { _disposable.Clear(); }

void IcecreamSixWindowController::OnShow() {
    const auto& forms = View->Glass();
    int cap = _selectCapSystem->CountCap().Value();
    // Just the form picked by the cap value stays active; the others are hidden.
    for (int i = 0; i < int(forms.size()); ++i) forms[size_t(i)]->SetActive(i == cap);
}

// Works as a chain of callbacks: the spoon slides to the container's point, the container plays
// its scooping animation, and then the ball appears on the spoon and the counters move on.
// `loaded` comes last, when the spoon's state is complete.
void IcecreamSixWindowController::TakeBall(int value, std::function<void()> loaded) {
    // For a number out of range nothing happens and `loaded` is not run.
    if (value < 0 || value >= IcecreamSixWindowView::kContainers) return;
    engine::Image* spoon = View->Spoon();
    engine::Tweens::MoveAnchored(spoon->GetNode(), View->PointsSpoon()[size_t(value)]->anchoredPosition, kMoveSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, value, spoon, loaded = std::move(loaded)] {
            // The spoon is hidden while the container's animation plays and comes back with the
            // ball picture on it when that ends.
            spoon->GetNode().SetActive(false);
            engine::SkeletonGraphic* container = View->ContainersSkeleton()[size_t(value)];
            _step.soundService->GameEffectPlay(GameSounds::Spoon, false, 1.0f);
            engine::PlayOnce(*container, kScooping, [this, value, spoon, container, loaded] {
                _spoon->GetCarry().SetTouchable(true);
                View->SpoonBall(value)->GetNode().SetActive(true);
                spoon->GetNode().SetActive(true);
                // A container gives one ball.
                if (auto* zone = View->ContainerZone(value)->GetComponent<engine::Collider2D>()) zone->SetEnabled(false);
                container->PlayAnimation(kScooped, true);
                // Raised before the event is sent, so the first scoop reports "make.ball.1".
                View->countTakeBall += 1;
                View->countTutorial += 1;
                _step.Send("make.ball." + std::to_string(View->countTakeBall));
                engine::Tweens::MoveAnchored(container->GetNode(), kContainerAway[value], kMoveSeconds)
                    .SetEase(Ease::Linear);
                if (loaded) loaded();
            });
        });
}

// Finds the ball picture that is active on the spoon, copies its sprite to the next place on the
// chosen form and hides it on the spoon. Then the spoon either goes home for another ball or
// leaves for good.
void IcecreamSixWindowController::PutBall(std::function<void()> emptied) {
    int cap = _selectCapSystem->CountCap().Value();
    for (int i = 0; i < IcecreamSixWindowView::kContainers; ++i) {
        engine::Image* ball = View->SpoonBall(i);
        // The count check also keeps the place index from going negative: with three balls placed
        // it would be 3 - 1 - 3 = -1.
        if (!ball->GetNode().IsActiveSelf() || View->countBall >= kBalls) continue;
        // Places fill from the highest index down: with kBalls at 3, the balls go to places 2, 1
        // and 0.
        engine::Image* place = View->BallPlace(cap, kBalls - 1 - View->countBall);
        place->sprite = ball->sprite;
        place->GetNode().SetActive(true);
        ball->GetNode().SetActive(false);
        View->countBall += 1;
        View->countTutorial -= 1;
        _step.Click();
        _step.Send("put.ball." + std::to_string(View->countBall));
    }
    // Reported before the spoon is sent home or retired, so the helper already knows it is empty.
    emptied();
    if (View->countBall < kBalls) {
        _spoon->GoHome();
        return;
    }
    // Reached when the last ball is placed. The spoon stops taking input before it flies off, and
    // the next window opens when the flight ends.
    _spoon->Retire();
    View->Spoon()->raycastTarget = false;
    engine::Tweens::MoveAnchored(View->Spoon()->GetNode(), kSpoonAway, kMoveSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            _step.OpenNext(Windows::EWindowName(Windows::EWindow::IcecreamSeven));
        });
}

void IcecreamSixWindowController::HandlerClickTutorialBtn() { _hint->Open(); }
void IcecreamSixWindowController::HandlerClickTutorialCloseBtn() { _hint->Close(); }

}  // namespace MiniGames::Ui::MiniGames::Icecream
