/*
 * Sets up the pizza's mixing step as a chain of tools: oil, water, flour, salt, yeast and then
 * stirring. Each tool is a shared gesture object configured with pointers into the view's state
 * and with callbacks; when one is finished, its callback reports it and moves the tutorial stage
 * on, and up to the salt it also lifts the mask over the next tool. Because the tools share fields
 * such as the "over the bowl" flag, the view must outlive them. Initialize builds all tools before
 * wiring any, and the stirring listens to the bowl only after the yeast shaker has stood up.
 */
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFirst/PizzaFirstWindowController.h"

#include <algorithm>

#include "MiniGames/General/Mixing/StageEnd.h"
#include "engine/motion/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Pizza {

using namespace General::Gestures;
using General::Mixing::OffMaskNextStage;
using Tools::Sounds::GameSounds;

namespace {

// Shaking progress at which the grains in the bowl are fully opaque: progress 1 shows them at 0.5,
// and 2 or more at 1.
constexpr float kShakeDone = 2.0f;
// The yeast shaker tilts this far while it is held.
constexpr float kShiverTilt = 120.0f;
// Bowl entries of the pizza's list.
constexpr int kBowlOil = 1;
constexpr int kBowlWater = 3;
constexpr int kBowlReady = 4;
constexpr int kBowlStir = 6;

}  // namespace

PizzaFirstWindowController::PizzaFirstWindowController(
    std::shared_ptr<PizzaFirstWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Systems::ITutorialDragSystem> tutorialDragSystem,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _tutorialDragSystem(std::move(tutorialDragSystem)),
      _frame(General::Mixing::PizzaRecipe(), std::move(signalBus), nullptr, std::move(analyticService),
             std::move(soundService)) {}

void PizzaFirstWindowController::Initialize() {
    _frame.Start();
    auto& v = *View;
    v.SettingsScaleFactor();
    // Read before anything can move the spoon, since the stirring uses this as its rest position.
    v.state.startPosSpoon = v.SpoonSkeleton()->GetNode().anchoredPosition;
    // Must come before the tools are made: each of them wraps its carry in the hint's
    // OffWhileHeld.
    _hint.emplace(General::Mixing::MixingHintConfig{.open = v.BtnTutorial(), .close = v.CloseTutorial(),
                                                    .panel = v.WindowTutorial(), .animator = v.Animator(),
                                                    .stage = &v.state.countTutorial},
                  _frame);
    MakeJugs();
    MakeFlourSpoon();
    MakeShakers();
    _stir.emplace(StirringConfig{.spoon = v.SpoonSkeleton(), .circle = v.CircleBG(), .bowl = v.BowlAnim(),
                                 .sounds = &_frame.Sound(), .stirEntry = kBowlStir, .stopped = &v.state.isDragSpoon,
                                 .input = &v.state.inputVector, .rest = &v.state.startPosSpoon,
                                 .stirred = [this] {
                                     // The stirring mixes the salt in.
                                     if (_saltMixedIn) return;
                                     _saltMixedIn = true;
                                     FadeOutOfBowl(*View->SaltInBowl());
                                 },
                                 .finished = [this] { _frame.Finish(); }});
    _disposable += _oil->Wire();
    _disposable += _water->Wire();
    _disposable += _spoon->Wire();
    _disposable += _salt->Wire();
    _disposable += _shiver->Wire();
    _disposable += _stir->Wire();
    _disposable += _hint->Wire();
}

void PizzaFirstWindowController::Dispose() { _disposable.Clear(); }

void PizzaFirstWindowController::MakeJugs() {
    auto& v = *View;
    auto& s = v.state;
    // Both jugs differ only in these arguments. The callbacks stored in the config run long after
    // this function returns, so they capture the arguments by value and reach the view through
    // this; capturing a parameter by reference would leave it dangling.
    auto jug = [this, &v, &s](std::optional<JugPour>& slot, engine::SkeletonGraphic* anim, engine::Node* point,
                              int bowlEntry, const std::vector<engine::Node*>* masks, std::string liquid) {
        slot.emplace(JugPourConfig{
            .carry = _hint->OffWhileHeld(CarryIn(s, anim)), .jug = anim, .bowl = v.BowlAnim(), .point = point,
            .bowlEntry = bowlEntry,
            .sounds = &_frame.Sound(), .over = &s.isAction, .busy = &s.isAnimation, .fingerUp = &v.isPointerOilOrWater,
            .halfPassed = &s.isEventHalf, .poured = &v.isOilOrWaterEnd, .bowlEntryField = &s.valueBowlAnim,
            .bowlStarted = &s.isStartAnimBowl, .pourStarted = [this, liquid] { View->name = liquid; },
            .finished = [this, anim, masks, liquid] {
                _frame.Send("use." + liquid);
                // The masks are those over the next tool, not over this jug: oil frees the water,
                // and water frees the flour spoon.
                OffMaskNextStage(View->state.countTutorial, anim, *masks, &View->WaterOrOilAnimations(), 2);
            }});
    };
    jug(_oil, v.OilAnim(), v.OilPoint(), kBowlOil, &v.MaskWater(), "oil");
    jug(_water, v.WaterAnim(), v.WaterPoint(), kBowlWater, &v.MaskSpoonOrFlour(), "water");
}

void PizzaFirstWindowController::MakeFlourSpoon() {
    auto& v = *View;
    auto& s = v.state;
    CarryConfig carry = _hint->OffWhileHeld(CarryIn(v.state, v.SpoonAnim()));
    // Asked through the view each time, so the carry sees the change when the last scoop is done.
    carry.staysInert = [this] { return View->isSpoonEnd; };
    _spoon.emplace(FlourSpoonConfig{
        .carry = carry, .spoon = v.SpoonAnim(), .point = v.PointSpoon(), .sounds = &_frame.Sound(),
        .busy = &s.isAnimation, .over = &s.isAction, .empty = &v.takeFlour, .pouredField = &v.activeAnimSpoon,
        .fingerDown = &v.isPointerSpoon, .firstScoop = &v.isTutorFlour, .stage = &s.countTutorial,
        .follows = [this] { return !View->isSpoonEnd; },
        .scooped = [this] {
            // A fresh scoop has not been poured yet, so the flag is cleared before the count goes
            // up. The count rises on taking flour, not on pouring, so both events of one scoop
            // carry the same number.
            View->activeAnimSpoon = false;
            View->countFlour += 1;
            _frame.Send("take.flour." + std::to_string(View->countFlour));
        },
        .poured = [this] {
            _frame.Send("add.flour." + std::to_string(View->countFlour));
            // The heap grows with every scoop.
            ShowInBowl(*View->FlourInBowl(), 1, 0.4f + 0.6f * float(View->countFlour) / float(kScoops));
        },
        .leftAfterPour = [this] {
            auto& v = *View;
            v.SpoonAnim()->PlayAnimation(0, true);
            // With scoops left, the spoon is only marked empty so it can be filled again, and the
            // stage stays the same.
            if (v.countFlour < kScoops) {
                v.takeFlour = true;
                return;
            }
            // The stage must advance once only, so a repeated call after the last scoop ends here.
            if (v.isSpoonEnd) return;
            // The spoon and the salt shaker have lists of their own: the spoon keeps its own idle.
            OffMaskNextStage(v.state.countTutorial, v.SpoonAnim(), v.MaskSalt(), &v.AnimationSpoon(), 0);
            // Set before the spoon is sent home, so that staysInert already answers true on the
            // way and the finished spoon is not made touchable again.
            v.isSpoonEnd = true;
            _spoon->GetCarry().GoHome();
            // The salt shaker takes touches only from this point, after the last scoop.
            v.SaltAnim()->raycastTarget = true;
        }});
}

// Both shakers use the same gesture and sound latch but show their grains differently: the salt
// plays a skeleton, the yeast tilts and emits particles. Each reports its progress to ShowInBowl,
// which turns it into the opacity of its layer.
void PizzaFirstWindowController::MakeShakers() {
    auto& v = *View;
    auto& s = v.state;
    _salt.emplace(ShakerConfig{
        .carry = _hint->OffWhileHeld(CarryIn(v.state, v.SaltAnim())), .zones = {"SaltColider"},
        .skeleton = v.SaltAnim(), .shakeEndMutes = true,
        .releaseIdles = false, .sound = GameSounds::Sugar, .sounds = &_frame.Sound(), .over = &s.isAction,
        .soundLatch = &v.isSugar, .progress = &v.countSalt, .done = &v.isSaltEnd, .finishedLatch = &v.isTutorSalt,
        .shook = [this](float p) { ShowInBowl(*View->SaltInBowl(), std::min(1.0f, p / kShakeDone), 1); },
        .finished = [this] {
            auto& v = *View;
            OffMaskNextStage(v.state.countTutorial, v.SaltAnim(), v.MaskShiver(), &v.AnimationsSalt(), 0);
            _frame.Send("use.salt");
        }});
    CarryConfig shiver = _hint->OffWhileHeld(CarryIn(v.state, v.Shiver()));
    // The finished yeast stays inert at home.
    shiver.staysInert = [this] { return View->isShiverFinish; };
    _shiver.emplace(ShakerConfig{
        .carry = shiver, .grains = v.ShiverParticle(), .tilts = true, .tilt = kShiverTilt, .sound = GameSounds::Shiver,
        .sounds = &_frame.Sound(), .over = &s.isAction, .soundLatch = &v.isSugar, .progress = &v.countShiver,
        .done = &v.isShiverEnd, .finishedLatch = &v.isTutorShiver,
        .shook = [this](float p) { ShowInBowl(*View->YeastInBowl(), std::min(1.0f, p / kShakeDone), 1); },
        .finished = [this] {
            // Set before the shaker turns upright, so the carry already treats it as finished.
            View->isShiverFinish = true;
            // Counted by hand because no mask is left to lift after the yeast; the other tools
            // advance the stage through OffMaskNextStage.
            View->state.countTutorial += 1;
            _frame.Send("use.yeast");
            // The stirring starts once the shaker stands upright again.
            engine::Tweens::Rotate(View->Shiver()->GetNode(), {0, 0, 0}, 0.3f)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { ShiverStoodUp(); });
        }});
}

void PizzaFirstWindowController::ShiverStoodUp() {
    View->BowlAnim()->PlayAnimation(kBowlReady, false);
    // The bowl's own heap and yeast take over from the pictures.
    FadeOutOfBowl(*View->FlourInBowl());
    FadeOutOfBowl(*View->YeastInBowl());
    // Subscribed only now, so the bowl's animations from the earlier pours do not reach the
    // stirring. It joins the same set, so Dispose ends it too.
    _disposable += _stir->ListenToBowl();
}

// Shows a layer of an ingredient and can be called for every shake or scoop. A hidden layer first
// starts transparent at 0.6 of its target size, so a target of 1 grows from 0.6 with a small
// overshoot.
void PizzaFirstWindowController::ShowInBowl(engine::Image& layer, float alpha, float scale) {
    engine::Node& node = layer.GetNode();
    if (!node.IsActiveSelf()) {
        layer.color.a = 0;
        node.localScale = {scale * 0.6f, scale * 0.6f, 1};
        node.SetActive(true);
    }
    // Opacity never goes down here: a call with 0.3 on a layer already at 0.5 leaves it at 0.5.
    layer.color.a = std::max(layer.color.a, alpha);
    // The salt and yeast ask for the same scale on every shake; once it is reached, no new tween
    // starts.
    if (node.localScale.x != scale) engine::Tweens::Scale(node, scale, 0.4f).SetEase(engine::Ease::OutBack);
}

// The node is switched off only after the fade, which also makes ShowInBowl start afresh if the
// layer is shown again. The pointer is kept for 0.3 s, so the node must live that long.
void PizzaFirstWindowController::FadeOutOfBowl(engine::Image& layer) {
    engine::Node* node = &layer.GetNode();
    engine::Tweens::Fade(layer, 0, 0.3f).OnComplete([node] { node->SetActive(false); });
}

}  // namespace MiniGames::Ui::MiniGames::Pizza
