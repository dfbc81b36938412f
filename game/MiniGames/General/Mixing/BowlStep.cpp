/*
 * Turns one view's elements and state into a chain of gestures, each configured with pointers into
 * the shared state and callbacks for its progress and end. These callbacks report analytics
 * events, move the bowl to its next animation and mostly hand the stage counter and the next
 * stage's masks to OffMaskNextStage, so the order of the stages is written here. The constructor
 * only builds the parts; Start wires their input and Dispose drops the subscriptions. The
 * elements, the state, the egg counter and the frame are kept by address and must outlive the
 * step.
 */
#include "MiniGames/General/Mixing/BowlStep.h"

#include <optional>

#include "MiniGames/General/Gestures/ButterCut.h"
#include "MiniGames/General/Gestures/EggCrack.h"
#include "MiniGames/General/Gestures/FlourSpoon.h"
#include "MiniGames/General/Gestures/JugPour.h"
#include "MiniGames/General/Gestures/Shaker.h"
#include "MiniGames/General/Gestures/Stirring.h"
#include "MiniGames/General/Mixing/MixingFrame.h"
#include "MiniGames/General/Mixing/MixingHint.h"
#include "MiniGames/General/Mixing/StageEnd.h"
#include "Tessel/ViewElements.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MiniGames::General::Mixing {

using namespace Gestures;
using Tools::Sounds::GameSounds;

namespace {

// A missing node and a node without the component both leave c null and end in the same exception,
// so a caller never receives null.
template <class T>
T* Require(const engine::Node& root, const std::string& name) {
    engine::Node* n = root.FindDescendant(name);
    T* c = n ? n->GetComponent<T>() : nullptr;
    if (!c) throw std::runtime_error("[UiView] " + root.Name() + " has no element '" + name + "' with its component");
    return c;
}

// For elements used only as places or panels, where the node itself is enough; it also throws
// instead of returning null.
engine::Node* RequireNode(const engine::Node& root, const std::string& name) {
    engine::Node* n = root.FindDescendant(name);
    if (!n) throw std::runtime_error("[UiView] " + root.Name() + " has no element '" + name + "'");
    return n;
}

// Bowl entries of the eight-stage step.
constexpr int kBowlSugar = 0, kBowlSalt = 2, kBowlAfterSugar = 1, kBowlAfterSalt = 3, kBowlFilling = 4;
// These numbers are positions in the bowl's animation list and must follow its order. The butter's
// pair runs backwards: 13 plays first, 12 is the idle after it.
constexpr int kBowlButter = 13, kBowlButterIdle = 12, kBowlSpoon = 14, kBowlSpoonIdle = 15, kBowlReady = 16;
constexpr int kBowlStir = 17;

}  // namespace

// A single element that is not found throws out of here, so no half-bound set reaches the caller.
// The pointers are borrowed from the scene and do not keep its nodes alive.
BowlStepElements BowlStepElements::Bind(const engine::Node& root, const std::string& jug, const std::string& maskJug,
                                        const std::string& jugPoint) {
    BowlStepElements e;
    e.saltAnim = Require<engine::SkeletonGraphic>(root, "saltAnim");
    e.maskSalt = Tessel::RequireNodes(root, "maskSalt");
    e.sugar = Require<engine::Image>(root, "sugar");
    e.sugarParticle = Require<engine::ParticleEmitter>(root, "sugarParticle");
    e.jug = Require<engine::SkeletonGraphic>(root, jug);
    e.maskJug = Tessel::RequireNodes(root, maskJug);
    e.jugPoint = RequireNode(root, jugPoint);
    e.eggsAnim = Tessel::RequireList<engine::SkeletonGraphic>(root, "eggsAnim");
    e.maskEggs = Tessel::RequireNodes(root, "maskEggs");
    e.eggsPoint = RequireNode(root, "eggsPoint");
    e.butter = Require<engine::Image>(root, "butter");
    e.maskButter = Tessel::RequireNodes(root, "maskButter");
    e.pointButter = RequireNode(root, "pointButter");
    e.butterWrapper = RequireNode(root, "butterWrapper");
    e.halfButter = Require<engine::Image>(root, "halfButter");
    e.spoonAnim = Require<engine::SkeletonGraphic>(root, "spoonAnim");
    e.maskSpoonOrFlour = Tessel::RequireNodes(root, "maskSpoonOrFlour");
    e.pointSpoon = RequireNode(root, "pointSpoon");
    e.circleBG = RequireNode(root, "circleBG");
    e.bowlAnim = Require<engine::SkeletonGraphic>(root, "bowlAnim");
    e.spoonSkeleton = Require<engine::Image>(root, "spoonSkeleton");
    e.btnTutorial = Require<engine::Button>(root, "btnTutorial");
    e.btnCloseTutorial = Require<engine::Button>(root, "btnCloseTutorial");
    e.windowTutorial = RequireNode(root, "windowTutorial");
    e.animator = Require<engine::Animator>(root, "animator");
    return e;
}

const BowlStepRow& HotdogBowlRow() {
    static const BowlStepRow row;
    return row;
}

const BowlStepRow& CakeBowlRow() {
    // Filled by position: liquid, egg, eggFadeSeconds, saltShakeEndMutes, plainSpoon. The last two
    // are both bool, so swapping those fields in the struct would still compile and silently
    // change the cake.
    static const BowlStepRow row{"use.milk", "use.egg.", 2.0f, true, true};
    return row;
}

// The gestures are optional so that the constructor body can emplace each one once its config is
// ready. The subscriptions are declared last and so are destroyed first, while the gestures they
// came from still exist.
struct BowlStep::Parts {
    std::optional<Shaker> sugar, salt;
    std::optional<JugPour> jug;
    std::optional<EggCrack> eggs;
    std::optional<ButterCut> butter;
    std::optional<FlourSpoon> spoon;
    std::optional<Stirring> stir;
    std::optional<MixingHint> hint;
    engine::SubscriptionSet subscriptions;
};

// The row is read only during construction: its texts are copied into the callbacks and its flags
// and fade time are taken by value. The callbacks refer to the elements, state and frame
// themselves, not to copies.
BowlStep::BowlStep(const BowlStepElements& elements, BowlStepState& state, int& eggCount, const BowlStepRow& row,
                   const MixingFrame& frame)
    : parts_(std::make_unique<Parts>()), elements_(&elements), state_(&state) {
    const BowlStepElements& e = elements;
    BowlStepState& s = state;
    Parts& p = *parts_;
    auto* sound = &frame.Sound();
    const MixingFrame* f = &frame;
    auto carry = [&s](engine::Graphic* element) { return CarryIn(s, element); };

    // Sugar and salt share the isAction and isSound flags, but each has its own progress,
    // prepared, done and finished fields, so one shaker's progress does not count for the other.
    p.sugar.emplace(ShakerConfig{
        .carry = carry(e.sugar), .grains = e.sugarParticle, .sound = GameSounds::Shiver, .sounds = sound,
        .bowl = e.bowlAnim, .bowlEntry = kBowlSugar, .over = &s.isAction, .soundLatch = &s.isSound,
        .progress = &s.countSugar, .prepared = &s.isAnimationSugar, .done = &s.isSugar, .finishedLatch = &s.isTutorShiver,
        .finished = [f, &e, &s] {
            f->Send("use.sugar");
            e.bowlAnim->PlayAnimation(kBowlAfterSugar, true);
            OffMaskNextStage(s.countTutorial, nullptr, e.maskSalt);
            // The salt shaker becomes a target for presses as its own stage begins.
            e.saltAnim->raycastTarget = true;
        }});

    p.salt.emplace(ShakerConfig{
        .carry = carry(e.saltAnim), .zones = {"SaltColider"}, .skeleton = e.saltAnim,
        .shakeEndMutes = row.saltShakeEndMutes, .sound = GameSounds::Sugar, .sounds = sound, .bowl = e.bowlAnim,
        .bowlEntry = kBowlSalt, .over = &s.isAction, .soundLatch = &s.isSound, .progress = &s.countSalt,
        .prepared = &s.isAnimationSalt, .done = &s.isSalt, .finishedLatch = &s.isTutorSalt,
        .finished = [f, &e, &s] {
            f->Send("use.salt");
            e.bowlAnim->PlayAnimation(kBowlAfterSalt, true);
            // The shaker and the jug have animation lists of their own, so the shaker keeps its idle.
            OffMaskNextStage(s.countTutorial, e.saltAnim, e.maskJug, &e.saltAnim->animationNames, 0);
        }});

    // The liquid's event name is copied into the finished callback as a string: "use.water" for
    // the default row, "use.milk" for the cake.
    p.jug.emplace(JugPourConfig{
        .carry = carry(e.jug), .jug = e.jug, .bowl = e.bowlAnim, .point = e.jugPoint, .bowlEntry = kBowlFilling,
        .sounds = sound, .over = &s.isAction, .busy = &s.isAnimation, .fingerUp = &s.isPointerMilk,
        .halfPassed = &s.isEventHalf, .poured = &s.isMilkEnd, .bowlEntryField = &s.valueBowlAnim,
        .bowlStarted = &s.isStartAnimBowl, .finished = [f, &e, &s, liquid = std::string(row.liquid)] {
            f->Send(liquid);
            OffMaskNextStage(s.countTutorial, e.jug, e.maskEggs, &e.jug->animationNames, 2);
        }});

    // The carry names no element because there is a list of eggs. Each crack reports itself with
    // its number, so n = 2 sends "add.egg.2", or "use.egg.2" for the cake; the finished callback
    // therefore sends nothing and only opens the butter stage.
    p.eggs.emplace(EggCrackConfig{
        .eggs = e.eggsAnim, .carry = carry(nullptr), .point = e.eggsPoint, .bowl = e.bowlAnim, .sounds = sound,
        .fadeSeconds = row.eggFadeSeconds, .over = &s.isAction, .busy = &s.isAnimation, .cracking = &s.isAnimationEgg,
        .startEntry = &s.startAnim, .endEntry = &s.endAnim, .count = &eggCount,
        .cracked = [f, egg = std::string(row.egg)](int n) { f->Send(egg + std::to_string(n)); },
        .finished = [&e, &s] { OffMaskNextStage(s.countTutorial, nullptr, e.maskButter); }});

    p.butter.emplace(ButterCutConfig{
        .carry = carry(e.butter), .point = e.pointButter, .wrapper = e.butterWrapper, .half = e.halfButter,
        .sounds = sound, .landed = &s.isButter, .done = &s.isTutorCheese, .cut = [f, &e, &s] {
            f->Send("cut.butter");
            engine::PlayThenLoop(*e.bowlAnim, kBowlButter, kBowlButterIdle);
            OffMaskNextStage(s.countTutorial, nullptr, e.maskSpoonOrFlour);
        }});

    // The only gesture whose end leaves the step: it calls the frame's Finish instead of lifting
    // further masks.
    p.stir.emplace(StirringConfig{.spoon = e.spoonSkeleton, .circle = e.circleBG, .bowl = e.bowlAnim, .sounds = sound,
                                  .stirEntry = kBowlStir, .stopped = &s.isDragSpoon, .input = &s.inputVector,
                                  .rest = &s.startPosSpoon, .finished = [f] { f->Finish(); }});

    // The spoon's last return home: it rests empty and the bowl gets ready to be stirred.
    Parts* parts = &p;
    // Handed to GoHome after the pour. It holds the Parts pointer rather than a reference to a
    // local, since it runs after the constructor has returned; the address stays fixed because
    // Parts lives on the heap.
    auto finalReturn = [&e, &s, parts] {
        e.spoonAnim->PlayAnimation(0, true);
        e.bowlAnim->PlayAnimation(kBowlReady, false);
        // Subscribed here and not in Start, so the stirring begins listening to the bowl only
        // after the ingredient stages. The subscription joins the common set, and Dispose drops it
        // with the rest.
        parts->subscriptions += parts->stir->ListenToBowl();
        e.spoonAnim->raycastTarget = false;
        // Read by the spoon's staysInert callback below.
        s.isSpoonEnd = true;
    };
    // A copy of the common carry, adjusted by the row. With plainSpoon false the spoon keeps its
    // pointer and a pick-up clears isAnimation; with true, pickedUp keeps its default.
    CarryConfig spoonCarry = carry(e.spoonAnim);
    spoonCarry.keepsPointer = !row.plainSpoon;
    spoonCarry.staysInert = [&s] { return s.isSpoonEnd; };
    if (!row.plainSpoon) spoonCarry.pickedUp = [&s] { s.isAnimation = false; };
    bool plain = row.plainSpoon;
    // The spoon stops following while activeAnimSpoon is set, whatever the row. Otherwise the
    // plain spoon follows at once, while the other one also needs isPointerSpoon.
    p.spoon.emplace(FlourSpoonConfig{
        .carry = spoonCarry, .spoon = e.spoonAnim, .point = e.pointSpoon, .sounds = sound, .busy = &s.isAnimation,
        .over = &s.isAction, .empty = &s.takeFlour, .pouredField = &s.activeAnimSpoon, .fingerDown = &s.isPointerSpoon,
        .firstScoop = &s.isTutorFlour, .stage = &s.countTutorial,
        .follows = [&s, plain] { return !s.activeAnimSpoon && (plain || s.isPointerSpoon); },
        .touchedFlour = [f, &e, plain] {
            // "take.flour" comes from this callback for the plain spoon and from scooped for the
            // other, so a row never sends it from both.
            if (!plain) return;
            f->Send("take.flour");
            e.spoonAnim->raycastTarget = false;
        },
        .scooped = [f, plain] {
            if (!plain) f->Send("take.flour");
        },
        .enteredFull = [&e, &s] {
            // A latch: if the full spoon enters the bowl again, entries 14 and 15 do not start
            // over. Nothing in this step resets it.
            if (s.isSpoonAnim) return;
            s.isSpoonAnim = true;
            engine::PlayThenLoop(*e.bowlAnim, kBowlSpoon, kBowlSpoonIdle);
        },
        .poured = [f, &e, &s, parts, plain, finalReturn] {
            if (plain) {
                f->Send("add.flour");
                // The emptied spoon touches nothing any more on its way home and after.
                if (auto* collider = e.spoonAnim->GetNode().GetComponent<engine::Collider2D>())
                    collider->SetEnabled(false);
            }
            // The spoon is reached through parts because this callback is part of the config that
            // the spoon is being built from.
            parts->spoon->GetCarry().GoHome(finalReturn);
            if (!plain) f->Send("add.flour");
            // No masks are lifted between pouring and stirring, so the counter is advanced
            // directly. From 6 it becomes 7, which selects the last of the eight hints.
            s.countTutorial += 1;
        }});

    // The hint gets the counter's address, so each opening can read the stage of that moment.
    p.hint.emplace(MixingHintConfig{.open = e.btnTutorial, .close = e.btnCloseTutorial, .panel = e.windowTutorial,
                                    .animator = e.animator, .stage = &s.countTutorial},
                   frame);
}

// Defined here because unique_ptr needs the complete Parts to delete it, and the header only
// declares that type.
BowlStep::~BowlStep() = default;

// Call it once for each step: a second call would add another subscription for each gesture and
// for the hint.
void BowlStep::Start() {
    Parts& p = *parts_;
    BowlStepState& s = *state_;
    // The eggs hold pointers to these two fields, so the values are set before the eggs are wired.
    s.startAnim = 7;
    s.endAnim = 8;
    // Taken before any input is wired, so the stirring spoon's rest is its untouched place and not
    // one it was dragged to.
    s.startPosSpoon = elements_->spoonSkeleton->GetNode().anchoredPosition;
    p.subscriptions += p.jug->Wire();
    p.subscriptions += p.spoon->Wire();
    p.subscriptions += p.salt->Wire();
    p.subscriptions += p.sugar->Wire();
    p.subscriptions += p.butter->Wire();
    p.subscriptions += p.stir->Wire();
    p.subscriptions += p.eggs->Wire();
    p.subscriptions += p.hint->Wire();
}

// Ends the input only; the gestures and their callbacks remain until the destructor.
void BowlStep::Dispose() { parts_->subscriptions.Clear(); }

}  // namespace MiniGames::General::Mixing
