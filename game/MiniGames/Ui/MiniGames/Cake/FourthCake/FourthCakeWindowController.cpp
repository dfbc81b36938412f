/*
 * Lets the child drag cream bags onto four cupcakes and opens the decorating step once four have
 * been creamed. While a bag is held, trigger events keep a count of what it is over and set a flag
 * per cupcake in ICakePutSystem. Letting go picks the nearest flagged cupcake, clears the flags,
 * and either sends the bag home or runs the creaming animation. The animation is a chain of
 * callbacks: move, squeeze, change of skin, way home, count. _held names the one bag whose events
 * count, so bags already creaming do not disturb the next drag.
 */
#include "MiniGames/Ui/MiniGames/Cake/FourthCake/FourthCakeWindowController.h"

#include <cmath>

#include "MiniGames/Cake/DragIngredientCake.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "MiniGames/General/StepFlow/NextStep.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/UiStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Cake {

using engine::Ease;
using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

namespace {
constexpr int kSqueeze = 0;
constexpr int kIdle = 1;
constexpr int kCreamed = 1;  // the cupcake's landing bounce, when its list has one

// Gives the cupcake's index for a trigger name, or -1 for anything else the bag may touch, such as
// another bag.
int CupcakeOf(const std::string& name) {
    const auto& names = ::MiniGames::Cake::DragIngredientCake::CupcakeNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return int(i);
    return -1;
}
}  // namespace

// Turns a cream skin into the colour word for analytics. An unknown skin gives an empty string,
// and AnimationCream then sends no event.
std::string FourthCakeWindowController::CreamColour(const std::string& skin) {
    if (skin == "cream_blue") return "blue";
    if (skin == "cream_pink") return "pink";
    if (skin == "cream_purple") return "purple";
    if (skin == "cream_yellow") return "yellow";
    return "";
}

FourthCakeWindowController::FourthCakeWindowController(
    std::shared_ptr<FourthCakeWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Systems::ICakePutSystem> cakePutSystem,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _cakePutSystem(std::move(cakePutSystem)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void FourthCakeWindowController::Initialize() {
    View->SettingsScaleFactor();
    // Bags are subscribed in the view's order, which makes _bags[i] the carry of CreamsAnim()[i];
    // CarryOf relies on that match.
    for (size_t i = 0; i < View->CreamsAnim().size(); ++i) SubscribeBag(*View->CreamsAnim()[i]);
    // The cake's hint button stays enabled while its panel is open.
    _hint = std::make_unique<General::HintPanel>(
        General::HintPanelConfig{View->BtnTutorial(), View->BtnTutorialClose(), View->WindowTutorial(), kNameGame, false},
        _analyticService, _soundService);
    _hint->Subscribe(_disposable);
}

// Ends the bags' drag and trigger subscriptions, the hint's, and a next-step timer that is still
// waiting.
void FourthCakeWindowController::Dispose() { _disposable.Clear(); }

void FourthCakeWindowController::SubscribeBag(engine::SkeletonGraphic& bag) {
    // Each bag keeps its own way home: another bag may be picked up while this one creams.
    General::Gestures::CarryConfig carry;
    carry.element = &bag;
    // A pointer, not a copy: the carry refers to the view's own scale factor, which Initialize
    // sets before any bag is subscribed.
    carry.scaleFactor = &View->scaleFactor;
    _bags.push_back(std::make_unique<General::Gestures::Carry>(std::move(carry)));
    engine::SkeletonGraphic* b = &bag;
    engine::Node& node = bag.GetNode();
    _disposable += engine::OnBeginDragAsObservable(node).Subscribe([this, b] { BeginDragForSkeleton(*b); });
    _disposable += engine::OnDragAsObservable(node).Subscribe(
        [this, b](const engine::PointerEventData& e) { OnDrag(e, *b); });
    _disposable += engine::OnEndDragAsObservable(node).Subscribe([this, b] { EndDrag(*b); });
    // Triggers also fire for a bag flying to a cupcake or home. The _held test drops those, so
    // they cannot alter the flags of the bag in the child's hand.
    _disposable += engine::OnTrigger(node, engine::TriggerPhase::Enter, [this, b](const engine::Contact2D& c) {
        if (_held == b) Entered(c.otherName);
    });
    _disposable += engine::OnTrigger(node, engine::TriggerPhase::Exit, [this, b](const engine::Contact2D& c) {
        if (_held == b) Left(c.otherName);
    });
}

// Finds the carry by the bag's address. A bag outside the view's list is a programming error and
// throws.
General::Gestures::Carry& FourthCakeWindowController::CarryOf(engine::SkeletonGraphic& bag) {
    for (size_t i = 0; i < View->CreamsAnim().size(); ++i)
        if (View->CreamsAnim()[i] == &bag) return *_bags[i];
    throw std::logic_error("[FourthCakeWindowController] a bag the step does not know");
}

void FourthCakeWindowController::OnShow() {
    for (int k = 0; k < kCupcakes; ++k) {
        engine::SkeletonGraphic& cupcake = *View->CupcakeAnim()[size_t(k)];
        const std::string& form = _cakePutSystem->CupCakeSkinName(k + 1).Value();
        // The form is also kept as the initial skin, because AnimationCream reads it from there to
        // combine it with the cream.
        cupcake.initialSkinName = form;
        cupcake.SetSkin(form);
        cupcake.SetSlotsToSetupPose();
    }
}

void FourthCakeWindowController::BeginDragForSkeleton(engine::SkeletonGraphic& bag) {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    // Counts left by an earlier drag are dropped before this bag starts to collect its own.
    ClearOver();
    _held = &bag;
    General::Gestures::Carry& carry = CarryOf(bag);
    carry.PickUp();
    View->startPos = carry.Home();
}

void FourthCakeWindowController::OnDrag(const engine::PointerEventData& data, engine::SkeletonGraphic& bag) {
    // With two fingers down, only the bag picked up last follows its pointer.
    if (_held == &bag) CarryOf(bag).Follow(data);
}

// Counts every trigger the bag enters, and separately those of each cupcake. Entering "First" and
// then "Second" gives _overTriggers 2 and flags cupcakes 1 and 2.
void FourthCakeWindowController::Entered(const std::string& name) {
    ++_overTriggers;
    View->isAction = true;
    int k = CupcakeOf(name);
    if (k < 0) return;
    // The flag is raised on the first contact only; a second contact with the same cupcake just
    // adds to the count.
    if (_overCupcake[k]++ == 0) _cakePutSystem->CreamOnCake(k + 1, true);
}

// Undoes one Entered. After "First" and "Second" were entered, leaving "First" lowers
// _overTriggers from 2 to 1, so isAction stays true and only cupcake 1 loses its flag.
void FourthCakeWindowController::Left(const std::string& name) {
    // The count stops at zero: an exit may arrive after ClearOver has already reset it.
    if (_overTriggers > 0) --_overTriggers;
    View->isAction = _overTriggers > 0;
    int k = CupcakeOf(name);
    // Only the cupcake left behind loses its flag: the bag may still be over its neighbour.
    if (k < 0 || _overCupcake[k] == 0) return;
    if (--_overCupcake[k] == 0) _cakePutSystem->CreamOnCake(k + 1, false);
}

// Resets the counts and the system's flags together; clearing only one side would leave a flag
// that no later exit takes back.
void FourthCakeWindowController::ClearOver() {
    for (int k = 0; k < kCupcakes; ++k) {
        _overCupcake[k] = 0;
        _cakePutSystem->CreamOnCake(k + 1, false);
    }
    _overTriggers = 0;
    View->isAction = false;
}

void FourthCakeWindowController::EndDrag(engine::SkeletonGraphic& bag) {
    if (_held != &bag) return;
    // Released before the bag starts to move, so triggers it crosses on its flight are ignored.
    _held = nullptr;
    // The flagged cupcake nearest to the bag takes the cream: one bag creams one cupcake.
    int target = -1;
    float best = 0;
    engine::Vec2 at = bag.GetNode().WorldPosition();
    for (int k = 0; k < kCupcakes; ++k) {
        if (!_cakePutSystem->OnCakeCream(k + 1).Value()) continue;
        engine::Vec2 d = View->CupcakeAnim()[size_t(k)]->GetNode().WorldPosition() - at;
        // Squared distance is enough to compare: offsets (3, 4) and (1, 2) give 25 and 5, so the
        // second cupcake wins without a square root.
        float distance = d.x * d.x + d.y * d.y;
        // The first flagged cupcake is always taken, whatever best holds; on a tie the lower index
        // stays.
        if (target < 0 || distance < best) target = k, best = distance;
    }
    // The flags have to be read by the loop above before they are cleared here.
    ClearOver();
    if (target < 0) {
        // Over nothing, another bag or anything that is no cupcake: home, to be used again.
        CarryOf(bag).GoHome();
        return;
    }
    AnimationCream(bag, target);
    // The cream is stored at the drop, not at the end of the animation, under the cupcake's number
    // from 1 to 4. The decorating step reads it from there.
    _cakePutSystem->SetCupcakeCreamSkinName(target + 1, bag.initialSkinName);
}

// Plays the creaming in order, each stage started by the end of the one before. The lambdas hold
// plain pointers to the bag and the cupcake, which therefore have to exist until the chain ends.
void FourthCakeWindowController::AnimationCream(engine::SkeletonGraphic& bag, int k) {
    engine::SkeletonGraphic* b = &bag;
    engine::SkeletonGraphic* cupcake = View->CupcakeAnim()[size_t(k)];
    // Switched off before the bag moves, so a later bag finds no trigger on this cupcake and
    // cannot cream it again.
    View->CupcakeColliders()[size_t(k)]->SetEnabled(false);
    engine::Tweens::Move(bag.GetNode(), View->Points()[size_t(k)]->WorldPosition(), 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([this, b, cupcake] {
            _soundService->GameEffectPlay(GameSounds::Cream, false, 1.0f);
            engine::PlayOnce(*b, kSqueeze, [this, b, cupcake] {
                // The form comes first and the cream second, the same order as in the decorating
                // step.
                _skin = {cupcake->initialSkinName, b->initialSkinName};
                cupcake->SetCombinedSkin(_skin);
                cupcake->SetToSetupPose();
                // The bounce is optional: a cupcake with a single animation has no entry 1 and
                // skips it.
                if (cupcake->animationNames.size() > size_t(kCreamed)) cupcake->PlayAnimation(kCreamed, false);
                // A step of zero time applies the new skin and pose now without advancing the
                // animation.
                cupcake->Update(0);
                b->PlayAnimation(kIdle, true);
                // The cream is counted only when the bag is back, so the next step waits for the
                // last bag to get home.
                CarryOf(*b).GoHome([this, b] {
                    View->CountCream += 1;
                    std::string colour = CreamColour(b->initialSkinName);
                    if (!colour.empty())
                        _analyticService->SendEventSafe(
                            AnalyticConstants::ActionTwoOption(kNameGame, "choose.cream", colour));
                    // The fourth cream makes the count 4 and passes the test. _nextOpening keeps a
                    // second timer from being started.
                    if (View->CountCream > 3 && !_nextOpening) {
                        _nextOpening = true;
                        // Kept in _disposable, so disposing the step during the wait cancels the
                        // opening of the next window.
                        _disposable += engine::Reactive::Timer(kNextStepSeconds).Subscribe([this] {
                            General::OpenNextStep(*_signalBus,
                                                  std::string(Windows::EWindowName(Windows::EWindow::FiveCake)));
                        });
                    }
                });
            });
        });
}

}  // namespace MiniGames::Ui::MiniGames::Cake
