/*
 * Runs three pours from a carried bowl, with a fruit to squeeze after the first two and a grater
 * after the third. Control passes along a chain of callbacks: Pour moves the bowl and plays its
 * animation, MoveIngredient brings what comes next, and FruitDone gives the bowl back for another
 * round. The view's flags and counters are the shared state: isCheckedBowl covers the pour,
 * isDragBowl lasts until the fruit is done, and countAnim selects both the animation and the
 * ingredient. ChocolateDone ends the step.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSecond/IcecreamSecondWindowController.h"

#include <algorithm>
#include <cmath>

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "MiniGames/General/Gestures/DropZone.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "engine/animation/Animator.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/UiStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using engine::Ease;
using Tools::Sounds::GameSounds;

namespace {
constexpr float kMoveSeconds = 0.5f;
constexpr float kPourSoundDelay = 0.4f;
// Entry of the container's animation list played between pours; entries 0 to 2 belong to the pours
// themselves.
constexpr int kContainerRest = 3;
const char* const kContainer = "Container";

// Stroke settings for the grater: up is the counted direction, and backAt is set so high that no
// real stroke should reach it.
General::Gestures::StrokeConfig Upward() {
    General::Gestures::StrokeConfig c;
    c.direction = {0, 1};
    c.countsAt = 600;  // 10 px a frame at 60 fps
    c.backAt = 1e9f;
    return c;
}

// The carry gets pointers to home and to the view's scale factor, not copies, so both must outlive
// it, and later changes to them are seen.
General::Gestures::CarryConfig BowlCarry(IcecreamSecondWindowView& view, engine::Vec2* home,
                                         std::function<void()> pickedUp) {
    General::Gestures::CarryConfig c;
    c.pickedUp = std::move(pickedUp);
    c.element = view.BowlSkeleton();
    c.home = home;
    c.scaleFactor = &view.scaleFactor;
    // Home is reached inert: it becomes touchable again once the fruit brought in is done.
    c.staysInert = [&view] { return view.isDragBowl; };
    return c;
}
}  // namespace

// Pours and finished fruits each raise the stage by one, so from 0 it runs bowl, cherry 1, bowl 2,
// orange 3, bowl 4, chocolate 5. Even stages fall to the default because the child then has to
// carry the bowl.
const char* IcecreamSecondWindowController::HintTrigger(int countTutorial) {
    switch (countTutorial) {
        case 1: return "IsBerry";
        case 3: return "IsOrange";
        case 5: return "IsChocolate";
        default: return "IsBowl";
    }
}

IcecreamSecondWindowController::IcecreamSecondWindowController(
    std::shared_ptr<IcecreamSecondWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _swipe(::MiniGames::General::FruitSwipe::Hooks{[this] {
                                                          // The fruit's name is read at each call, not when
                                                          // the hook is made, so one swipe object serves both
                                                          // the cherry and the orange.
                                                          _step.soundService->GameEffectPlay(
                                                              View->nameFruit == "cherry" ? GameSounds::DoughPour1
                                                                                          : GameSounds::PutDough,
                                                              false, 1.0f);
                                                      },
                                                      [this] { FruitSwiped(); }, [this] { FruitDone(); }}) {}

void IcecreamSecondWindowController::Initialize() {
    auto& v = *View;
    v.SettingsScaleFactor();
    // The grater is wired from the start although its tool arrives only after the third pour. With
    // a step of 2 and a travel of 380 it takes 190 counted strokes to finish.
    _grater.emplace(General::Gestures::GraterConfig{.handle = v.ScrollbarChocolate(),
                                                    .tool = v.Eraser(),
                                                    .shavings = v.ChocolateParticle(),
                                                    .strokes = Upward(),
                                                    .step = kGraterStep,
                                                    .travel = kGraterTravel,
                                                    .exitY = kGraterExitY,
                                                    .exitSeconds = kMoveSeconds,
                                                    .done = [this] { ChocolateDone(); }});
    _disposable += _grater->Wire();

    // Home is read again from its marker at each pick-up, and _bowlHeld marks the bowl as being in
    // the child's hand, which Pour requires.
    _bowl = std::make_unique<General::Gestures::Carry>(BowlCarry(v, &_bowlHome, [this] {
        _bowlHome = View->PointStartBowl()->WorldPosition();
        _bowlHeld = true;
    }));
    General::Gestures::CarryHooks hooks;
    hooks.released = [this] { _bowlHeld = false; };
    // During a pour the bowl must neither follow the finger nor be sent home by the carry, because
    // Pour moves it with its own tweens and the two would pull against each other.
    hooks.follows = [this] { return !View->isDragBowl && !View->isCheckedBowl; };
    hooks.goesHome = [this] { return !View->isAction && !View->isCheckedBowl; };
    _disposable += _bowl->Wire(std::move(hooks));
    General::Gestures::DropZone container(v.BowlSkeleton()->GetNode(), {kContainer});
    _disposable += container.Wire([this](const engine::Contact2D&) { Pour(); }, [this] { View->isAction = false; });

    _hint.emplace(_step.Hint(General::StepHintOf(v, &HintTrigger, v.countTutorial)));
    _hint->Subscribe(_disposable);
}

void IcecreamSecondWindowController::Dispose() { _disposable.Clear(); }

// A bowl without a collider is left as it is.
void IcecreamSecondWindowController::SetBowlPourable(bool pourable) {
    if (auto* collider = View->BowlSkeleton()->GetNode().GetComponent<engine::Collider2D>())
        collider->SetEnabled(pourable);
}

// Starts a pour and chains its stages. Counting from 0, the first pour plays bowl entry 1 and
// rests on 2, the second uses 3 and 4, the third 5 and 6; at 6 the guard refuses more.
void IcecreamSecondWindowController::Pour() {
    auto& v = *View;
    // One pour per contact, and only from the child's hand: a bowl flying home, waiting for its
    // fruit or passed by the container does not pour, nor does one that has poured everything.
    if (!_bowlHeld || v.isCheckedBowl || v.isDragBowl || v.countAnim >= 2 * kPours) return;
    v.isAction = true;
    v.isCheckedBowl = true;
    v.isDragBowl = true;
    SetBowlPourable(false);
    engine::SkeletonGraphic* bowl = v.BowlSkeleton();
    bowl->raycastTarget = false;
    engine::Tweens::MoveAnchored(bowl->GetNode(), v.PointStartBowlAnimation()->anchoredPosition, kMoveSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, bowl] {
            auto& w = *View;
            // The delayed sound is kept in _disposable, so Dispose also cancels one that has not
            // played yet.
            _disposable += engine::Reactive::Timer(kPourSoundDelay).Subscribe([this] {
                _step.soundService->GameEffectPlay(GameSounds::DoughPour, false, 1.0f);
            });
            // The cap at kPours - 1 keeps a pour from running into entry 3, the container's rest.
            w.ContainerSkeleton()->PlayAnimation(std::min(w.countContainerAnim, kPours - 1), false);
            w.countAnim += 1;
            w.countContainerAnim += 1;
            w.countTutorial += 1;
            engine::PlayOnce(*bowl, w.countAnim, [this, bowl] {
                auto& x = *View;
                // Must run before the next increment: MoveIngredient switches on the odd pour
                // entry, and with the even rest entry it would bring nothing.
                MoveIngredient();
                x.countAnim += 1;
                bowl->PlayAnimation(x.countAnim, true);
                engine::Tweens::MoveAnchored(bowl->GetNode(), x.PointStartBowl()->anchoredPosition, kMoveSeconds)
                    .SetEase(Ease::Linear)
                    .OnComplete([this] { View->isCheckedBowl = false; });
            });
        });
}

// Brings in what follows the pour just played, chosen by countAnim: 1 the cherry, 3 the orange, 5
// the grater.
void IcecreamSecondWindowController::MoveIngredient() {
    auto& v = *View;
    auto bring = [this, &v](const char* name, int entry, engine::Node* fruit) {
        // The name is set before the swipe is armed because the swipe's hooks use it for the
        // sound, the event and the fruit to hide. The entry number must match the order in which
        // the view fills its fruits.
        v.nameFruit = name;
        ::MiniGames::Coctail::IngredientFruitCount& count = *v.Fruits()[size_t(entry)];
        _swipe.Choose(count, _disposable);
        engine::Tweens::MoveAnchored(fruit, v.PointIngredient()->anchoredPosition, kMoveSeconds).SetEase(Ease::Linear);
    };
    switch (v.countAnim) {
        case 1:
            _step.Send("add.mixture.1");
            bring("cherry", 0, v.Cherry());
            break;
        case 3:
            _step.Send("add.mixture.2");
            bring("orange", 1, v.Orange());
            break;
        case 5:
            _step.Send("add.mixture.3");
            engine::Tweens::MoveAnchored(v.Eraser(), v.PointChocolate()->anchoredPosition, kMoveSeconds)
                .SetEase(Ease::Linear);
            break;
        default: break;
    }
}

// Counts first and reports after, so the first cherry swipe sends "put.cherry.in.mixture.1".
void IcecreamSecondWindowController::FruitSwiped() {
    View->countPut += 1;
    _step.Send("put." + View->nameFruit + ".in.mixture." + std::to_string(View->countPut));
}

// Resets the swipe count so the next fruit starts from 1 again, then sends the container away and
// back before the bowl is released.
void IcecreamSecondWindowController::FruitDone() {
    auto& v = *View;
    v.countPut = 0;
    (v.nameFruit == "cherry" ? v.Cherry() : v.Orange())->SetActive(false);
    engine::Node& container = v.ContainerSkeleton()->GetNode();
    engine::Tweens::MoveAnchoredX(container, kContainerAwayX, kMoveSeconds).SetEase(Ease::Linear).OnComplete([this] {
        auto& w = *View;
        // The change to the looping rest happens at the far end of the slide, between the two
        // moves.
        w.ContainerSkeleton()->PlayAnimation(kContainerRest, true);
        engine::Tweens::MoveAnchoredX(w.ContainerSkeleton()->GetNode(), w.PointStartContainer()->anchoredPosition.x,
                                      kMoveSeconds)
            .SetEase(Ease::Linear)
            .OnComplete([this] {
                // Back in its place the container takes the next pour: the bowl catches the
                // finger again and its collider is back.
                View->isDragBowl = false;
                View->countTutorial += 1;
                // Undoes what Pour switched off. After the third pour no fruit follows, so this is
                // not reached and the bowl stays out of play.
                _bowl->SetTouchable(true);
                SetBowlPourable(true);
            });
    });
}

// The flag makes the event and the window change happen once, even if the grater reports its end
// again.
void IcecreamSecondWindowController::ChocolateDone() {
    if (View->isChocolateEnd) return;
    View->isChocolateEnd = true;
    _step.Send("add.chocolate");
    _step.OpenNext(Windows::EWindowName(Windows::EWindow::IcecreamThird));
}

void IcecreamSecondWindowController::HandlerClickTutorialBtn() { _hint->Open(); }
void IcecreamSecondWindowController::HandlerClickTutorialCloseBtn() { _hint->Close(); }

}  // namespace MiniGames::Ui::MiniGames::Icecream
