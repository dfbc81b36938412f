/*
 * Builds the ice cream's mixing from shared gestures: two shakers, a jug, a butter cut and a
 * stirring. The gestures work through pointers into the view and its state, and report back
 * through callbacks that send an analytics event and move the step on. The counter countTutorial
 * ties them together, telling the hint which stage is current, when shakers may be picked up and
 * which finished ingredient goes inert. Initialize must create every gesture before wiring any,
 * and the end of the bowl's stir animation finishes the step.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFirst/IcecreamFirstWindowController.h"

#include "MiniGames/General/Mixing/StageEnd.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using namespace General::Gestures;
using General::Mixing::OffMaskNextStage;
using Tools::Sounds::GameSounds;

namespace {

// The vanilla shaker tilts this far while it is held; the sugar stays upright.
constexpr float kVanillaTilt = 120.0f;
// Bowl entries of the ice cream's list.
constexpr int kBowlSugar = 0, kBowlSugarIdle = 1, kBowlVanilla = 2, kBowlVanillaIdle = 3, kBowlMilk = 4;
// These are positions in the bowl's animation list, so reordering that list in the template means
// changing them too.
constexpr int kBowlButter = 7, kBowlStir = 8;

}  // namespace

IcecreamFirstWindowController::IcecreamFirstWindowController(
    std::shared_ptr<IcecreamFirstWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _frame(General::Mixing::IcecreamRecipe(), std::move(signalBus), std::move(selectMiniGamesService),
             std::move(analyticService), std::move(soundService)) {}

void IcecreamFirstWindowController::Initialize() {
    _frame.Start();
    auto& v = *View;
    auto& s = v.state;
    v.SettingsScaleFactor();
    // Taken before the stirring is wired, while the spoon still lies where the template put it;
    // the stirring gets this field as its rest position.
    s.startPosSpoon = v.SpoonSkeleton()->GetNode().anchoredPosition;
    // The hint holds the counter's address, so it reads the current stage without being told of
    // each change.
    _hint.emplace(General::Mixing::MixingHintConfig{.open = v.BtnTutorial(), .close = v.BtnTutorialClose(),
                                                    .panel = v.WindowTutorial(), .animator = v.Animator(),
                                                    .stage = &s.countTutorial},
                  _frame);
    // Fills _sugar and _vanilla, which the wiring below and InertByStage dereference without a
    // check.
    MakeShakers();
    // The jug uses CarryIn directly, so unlike the shakers and the butter its carry gets no
    // InertByStage callback here.
    _milk.emplace(JugPourConfig{
        .carry = CarryIn(s, v.WaterAnim()), .jug = v.WaterAnim(),
        .bowl = v.BowlAnim(), .point = v.WaterPoint(), .bowlEntry = kBowlMilk, .sounds = &_frame.Sound(),
        .over = &s.isAction, .busy = &s.isAnimation, .fingerUp = &v.isPointerMilk, .halfPassed = &s.isEventHalf,
        .poured = &v.isMilkEnd, .bowlEntryField = &s.valueBowlAnim, .bowlStarted = &s.isStartAnimBowl,
        .finished = [this] {
            _frame.Send("use.milk");
            // The jug is a skeleton, so it goes along with its animation list, where the shakers,
            // being plain images, pass null.
            OffMaskNextStage(View->state.countTutorial, View->WaterAnim(), View->MaskButter(),
                             &View->WaterAnimations(), 2);
        }});
    _butter.emplace(ButterCutConfig{.carry = CarryOf(v.Butter()), .point = v.PointButter(),
                                    .wrapper = v.ButterWrapper(), .half = v.HalfButter(), .sounds = &_frame.Sound(),
                                    .landed = &v.isButter, .done = &v.butterEnd, .cut = [this] { ButterIsCut(); }});
    // Created now but also needed later: ButterIsCut calls ListenToBowl on it once the bowl starts
    // the final animations.
    _stir.emplace(StirringConfig{.spoon = v.SpoonSkeleton(), .circle = v.CircleBG(), .bowl = v.BowlAnim(),
                                 .sounds = &_frame.Sound(), .stopped = &s.isDragSpoon, .input = &s.inputVector,
                                 .rest = &s.startPosSpoon});
    // Wired only after all the gestures exist, because a callback of one may reach another, as the
    // butter's cut reaches the stirring. The subscriptions gather in _disposable, so Dispose can
    // drop them together.
    _disposable += _sugar->Wire();
    _disposable += _vanilla->Wire();
    _disposable += _milk->Wire();
    _disposable += _butter->Wire();
    _disposable += _stir->Wire();
    _disposable += _hint->Wire();
}

void IcecreamFirstWindowController::Dispose() { _disposable.Clear(); }

// Adds the stage check to a carry's arrival. The callback reads the counter when it runs, not when
// the carry is made.
CarryConfig IcecreamFirstWindowController::CarryOf(engine::Graphic* element) {
    CarryConfig carry = CarryIn(View->state, element);
    carry.arrived = [this] { InertByStage(); };
    return carry;
}

// The counter has already moved past the finished ingredient: 1 means the sugar is done, 2 the
// vanilla, 3 the milk. An arrival at 3, such as the butter's, is therefore what makes the jug
// inert. Other values change nothing, so an ingredient carried home unfinished at stage 0 stays
// touchable.
void IcecreamFirstWindowController::InertByStage() {
    auto& v = *View;
    switch (v.state.countTutorial) {
        case 1: _sugar->GetCarry().SetTouchable(false); break;
        case 2: _vanilla->GetCarry().SetTouchable(false); break;
        case 3: v.WaterAnim()->raycastTarget = false; break;
        default: break;
    }
}

void IcecreamFirstWindowController::MakeShakers() {
    auto& v = *View;
    auto& s = v.state;
    // Once the milk's turn has come, the shakers are done with.
    auto early = [this] { return View->state.countTutorial <= 1; };
    // Both shakers share the sound latch and the isAction flag, but each has its own progress,
    // prepared and done fields. The pick-up test allows counts 0 and 1 and refuses from 2 on.
    _sugar.emplace(ShakerConfig{
        .carry = CarryOf(v.Sugar()), .grains = v.SugarParticle(), .tilts = true, .tilt = 0, .tiltSeconds = 0.5f,
        .sound = GameSounds::Sugar, .sounds = &_frame.Sound(), .bowl = v.BowlAnim(), .bowlEntry = kBowlSugar,
        .over = &s.isAction, .soundLatch = &v.isSound, .progress = &v.countSugar, .prepared = &v.isAnimationSugar,
        .done = &v.isSugar, .finishedLatch = &v.isSugarEnd, .canPickUp = early, .finished = [this] {
            _frame.Send("use.sugar");
            // The idle loop replaces the pouring animation before the vanilla's mask is handed
            // over for the next stage.
            View->BowlAnim()->PlayAnimation(kBowlSugarIdle, true);
            OffMaskNextStage(View->state.countTutorial, nullptr, View->MaskVanilla());
        }});
    _vanilla.emplace(ShakerConfig{
        .carry = CarryOf(v.Vanilla()), .grains = v.VanillaParticle(), .tilts = true, .tilt = kVanillaTilt,
        .tiltSeconds = 0.5f, .sound = GameSounds::Shiver, .sounds = &_frame.Sound(), .bowl = v.BowlAnim(),
        .bowlEntry = kBowlVanilla, .over = &s.isAction, .soundLatch = &v.isSound, .progress = &v.countVanilla,
        .prepared = &v.isAnimationVanilla, .done = &v.isVanilla, .canPickUp = early, .finished = [this] {
            _frame.Send("use.vanilla");
            View->BowlAnim()->PlayAnimation(kBowlVanillaIdle, true);
            OffMaskNextStage(View->state.countTutorial, nullptr, View->MasWater());
        }});
}

// Starts the last stage, in which the bowl's own animations lead to the end of the step.
void IcecreamFirstWindowController::ButterIsCut() {
    _frame.Send("cut.butter");
    engine::SkeletonGraphic* bowl = View->BowlAnim();
    // The two entries are chained: 7 plays to its end, then 8, and only the end of 8 calls Finish.
    engine::PlayOnce(*bowl, kBowlButter, [this, bowl] { engine::PlayOnce(*bowl, kBowlStir, [this] { _frame.Finish(); }); });
    // Subscribed here rather than in Initialize, so the stirring listens to the bowl only from the
    // butter stage on.
    _disposable += _stir->ListenToBowl();
    // No ingredient follows and no mask is handed over, so the counter is raised directly: 3
    // becomes 4, which InertByStage ignores.
    View->state.countTutorial += 1;
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
