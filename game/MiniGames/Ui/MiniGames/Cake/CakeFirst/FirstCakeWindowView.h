#pragma once
// The cake's mixing step: a bowl in the middle, the ingredients around it, each locked under
// masks until the one before it is in. The view holds the scene elements (found by node name in
// the "CakeFirstWindow" template) and the step's state, which the controller reads and writes.
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Button;
class Image;
class Node;
class ParticleEmitter;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Ui::MiniGames::Cake {

using AnimationList = std::vector<std::string>;

class FirstCakeWindowView : public Tessel::UiView {
public:
    FirstCakeWindowView();

    // The scale factor of the canvas the view lives on, into `scaleFactor`.
    void SettingsScaleFactor();

    engine::SkeletonGraphic* SaltAnim() const { return saltAnim; }
    const AnimationList& AnimationsSalt() const { return animationsSalt; }
    const std::vector<engine::Node*>& MaskSalt() const { return maskSalt; }
    engine::Image* Sugar() const { return sugar; }
    engine::ParticleEmitter* SugarParticle() const { return sugarParticle; }
    engine::SkeletonGraphic* MilkAnim() const { return milkAnim; }
    const AnimationList& MilkAnimations() const { return milkAnimations; }
    const std::vector<engine::Node*>& MaskMilk() const { return maskMilk; }
    engine::Node* MilkPoint() const { return milkPoint; }
    const std::vector<engine::SkeletonGraphic*>& EggsAnim() const { return eggsAnim; }
    const AnimationList& EggsAnimations() const { return eggsAnimations; }
    const std::vector<engine::Node*>& MaskEggs() const { return maskEggs; }
    engine::Node* EggsPoint() const { return eggsPoint; }
    engine::Image* Butter() const { return butter; }
    const std::vector<engine::Node*>& MaskButter() const { return maskButter; }
    engine::Node* PointButter() const { return pointButter; }
    engine::Node* ButterWrapper() const { return butterWrapper; }
    engine::Image* HalfButter() const { return halfButter; }
    engine::SkeletonGraphic* SpoonAnim() const { return spoonAnim; }
    const AnimationList& AnimationsSpoon() const { return animationsSpoon; }
    const std::vector<engine::Node*>& MaskSpoonOrFlour() const { return maskSpoonOrFlour; }
    engine::Node* PointSpoon() const { return pointSpoon; }
    engine::Node* CircleBG() const { return circleBG; }
    engine::SkeletonGraphic* BowlAnim() const { return bowlAnim; }
    const AnimationList& AnimationsBowl() const { return animationsBowl; }
    engine::Image* SpoonSkeleton() const { return spoonSkeleton; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* CloseTutorial() const { return btnCloseTutorial; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    engine::Animator* Animator() const { return animator; }

    // The step's state. Everything starts zero or false except takeFlour.
    int countTutorial = 0;
    bool isAction = false;
    bool isSound = false;
    float countSugar = 0;
    float countSalt = 0;
    bool isAnimationSugar = false;
    bool isAnimationSalt = false;
    bool isTutorShiver = false;
    bool isSugar = false;
    bool isTutorSalt = false;
    bool isSalt = false;
    bool isPointerMilk = false;
    bool isEventHalf = false;
    bool isMilkEnd = false;
    engine::SkeletonGraphic* animMilk = nullptr;
    std::vector<engine::Node*> maskOff;
    AnimationList animations;
    int value = 0;
    bool isStartAnimBowl = false;
    int valueBowlAnim = 0;
    bool isAnimation = false;
    int startAnim = 0;
    int endAnim = 0;
    bool isAnimationEgg = false;
    int countEgg = 0;
    bool isButter = false;
    bool isTutorCheese = false;
    bool takeFlour = true;
    bool activeAnimSpoon = false;
    bool isPointerSpoon = false;
    bool isSpoonAnim = false;
    bool isTutorFlour = false;
    bool isSpoonChecked = false;
    bool isSpoonEnd = false;
    engine::Vec2 startPos;
    engine::Vec2 startPosSpoon;
    bool isDragSpoon = false;
    engine::Vec2 inputVector;
    float scaleFactor = 1;

protected:
    void BindElements() override;

private:
    engine::SkeletonGraphic* saltAnim = nullptr;
    AnimationList animationsSalt;
    std::vector<engine::Node*> maskSalt;
    engine::Image* sugar = nullptr;
    engine::ParticleEmitter* sugarParticle = nullptr;
    engine::SkeletonGraphic* milkAnim = nullptr;
    AnimationList milkAnimations;
    std::vector<engine::Node*> maskMilk;
    engine::Node* milkPoint = nullptr;
    std::vector<engine::SkeletonGraphic*> eggsAnim;
    AnimationList eggsAnimations;
    std::vector<engine::Node*> maskEggs;
    engine::Node* eggsPoint = nullptr;
    engine::Image* butter = nullptr;
    std::vector<engine::Node*> maskButter;
    engine::Node* pointButter = nullptr;
    engine::Node* butterWrapper = nullptr;
    engine::Image* halfButter = nullptr;
    engine::SkeletonGraphic* spoonAnim = nullptr;
    AnimationList animationsSpoon;
    std::vector<engine::Node*> maskSpoonOrFlour;
    engine::Node* pointSpoon = nullptr;
    engine::Node* circleBG = nullptr;
    engine::SkeletonGraphic* bowlAnim = nullptr;
    AnimationList animationsBowl;
    engine::Image* spoonSkeleton = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnCloseTutorial = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Cake
