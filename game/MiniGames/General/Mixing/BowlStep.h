#pragma once
// The eight-stage mixing step of the hot dog, the burger and the cake: sugar and salt shaken
// over the bowl, a jug poured, three eggs cracked, butter dropped in and cut, a spoonful of
// flour scooped and poured, and the dough stirred; each stage lifts the next one's masks, and the
// end of the stirring ends the step. The game's view holds the elements and the state, its row
// (MixingRecipe) and a BowlStepRow say what differs; the controller starts it.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Mixing/MixingState.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Animator;
class Button;
class Image;
class Node;
class ParticleEmitter;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::General::Mixing {

class MixingFrame;

// The scene elements, found by their field names in the game's template.
struct BowlStepElements {
    engine::SkeletonGraphic* saltAnim = nullptr;
    std::vector<engine::Node*> maskSalt;
    engine::Image* sugar = nullptr;
    engine::ParticleEmitter* sugarParticle = nullptr;
    engine::SkeletonGraphic* jug = nullptr;  // waterAnim, or the cake's milkAnim
    std::vector<engine::Node*> maskJug;      // masWater, or maskMilk
    engine::Node* jugPoint = nullptr;        // waterPoint, or milkPoint
    std::vector<engine::SkeletonGraphic*> eggsAnim;
    std::vector<engine::Node*> maskEggs;
    engine::Node* eggsPoint = nullptr;
    engine::Image* butter = nullptr;
    std::vector<engine::Node*> maskButter;
    engine::Node* pointButter = nullptr;
    engine::Node* butterWrapper = nullptr;
    engine::Image* halfButter = nullptr;
    engine::SkeletonGraphic* spoonAnim = nullptr;
    std::vector<engine::Node*> maskSpoonOrFlour;
    engine::Node* pointSpoon = nullptr;
    engine::Node* circleBG = nullptr;
    engine::SkeletonGraphic* bowlAnim = nullptr;
    engine::Image* spoonSkeleton = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnCloseTutorial = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;

    // Binds every field below `root`; the jug's three fields go by the names given.
    static BowlStepElements Bind(const engine::Node& root, const std::string& jug, const std::string& maskJug,
                                 const std::string& jugPoint);
};

struct BowlStepState : MixingState {
    bool isSound = false;
    float countSugar = 0, countSalt = 0;
    bool isAnimationSugar = false, isAnimationSalt = false;
    bool isTutorShiver = false, isSugar = false, isTutorSalt = false, isSalt = false;
    bool isPointerMilk = false, isMilkEnd = false;
    int startAnim = 0, endAnim = 0;
    bool isAnimationEgg = false, isButter = false, isTutorCheese = false;
    bool takeFlour = true, activeAnimSpoon = false, isPointerSpoon = false, isSpoonAnim = false;
    bool isTutorFlour = false, isSpoonEnd = false;
};

// What the cake does differently from the hot dog and the burger.
struct BowlStepRow {
    const char* liquid = "use.water";
    const char* egg = "add.egg.";  // followed by the egg count
    float eggFadeSeconds = 0.2f;
    bool saltShakeEndMutes = false;  // the end of the salt's shake keeps the rest of a burst silent
    // The cake's spoon: picked up like any element, it follows whether or not its own press is
    // down, reports "take.flour" as soon as it touches the flour, and after the pour its collider
    // is off.
    bool plainSpoon = false;
};

const BowlStepRow& HotdogBowlRow();
const BowlStepRow& CakeBowlRow();

class BowlStep {
public:
    BowlStep(const BowlStepElements& elements, BowlStepState& state, int& eggCount, const BowlStepRow& row,
             const MixingFrame& frame);
    ~BowlStep();

    // The rest of Initialize once the frame has started and the view holds the scale factor:
    // the eggs' first bowl entries, the stirring spoon's place, and every input wired.
    void Start();
    void Dispose();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    const BowlStepElements* elements_;
    BowlStepState* state_;
};

}  // namespace MiniGames::General::Mixing
