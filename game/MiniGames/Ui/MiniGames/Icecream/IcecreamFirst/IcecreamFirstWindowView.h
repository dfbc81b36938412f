#pragma once
// The ice cream's mixing step: sugar and vanilla shaken over the bowl, milk poured, butter
// dropped in and cut, and the cream stirred. The view holds the scene elements (found by node
// name in the "IcecreamFirst" template) and the step's state, which the controller reads and writes.
#include <string>
#include <vector>

#include "MiniGames/General/Mixing/MixingState.h"
#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using AnimationList = std::vector<std::string>;

class IcecreamFirstWindowView : public Tessel::UiView {
public:
    IcecreamFirstWindowView();

    // The scale factor of the canvas the view lives on, into the state's scaleFactor.
    void SettingsScaleFactor();

    engine::Image* Sugar() const { return sugar; }
    engine::ParticleEmitter* SugarParticle() const { return sugarParticle; }
    engine::Image* Vanilla() const { return vanilla; }
    engine::ParticleEmitter* VanillaParticle() const { return vanillaParticle; }
    const std::vector<engine::Node*>& MaskVanilla() const { return maskVanilla; }
    engine::SkeletonGraphic* WaterAnim() const { return waterAnim; }
    const AnimationList& WaterAnimations() const { return waterAnimations; }
    engine::Node* WaterPoint() const { return waterPoint; }
    const std::vector<engine::Node*>& MasWater() const { return masWater; }
    engine::Image* Butter() const { return butter; }
    const std::vector<engine::Node*>& MaskButter() const { return maskButter; }
    engine::Node* PointButter() const { return pointButter; }
    engine::Node* ButterWrapper() const { return butterWrapper; }
    engine::Image* HalfButter() const { return halfButter; }
    engine::Node* CircleBG() const { return circleBG; }
    engine::Image* SpoonSkeleton() const { return spoonSkeleton; }
    engine::SkeletonGraphic* BowlAnim() const { return bowlAnim; }
    const AnimationList& AnimationsBowl() const { return animationsBowl; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    engine::Animator* Animator() const { return animator; }

    // The step's state; everything starts zero or false.
    General::Mixing::MixingState state;
    bool isSound = false;
    float countSugar = 0, countVanilla = 0;
    bool isAnimationSugar = false, isAnimationVanilla = false;
    bool isSugarEnd = false, isSugar = false, isVanilla = false;
    bool isPointerMilk = false, isMilkEnd = false;
    bool isButter = false, butterEnd = false;

protected:
    void BindElements() override;

private:
    engine::Image* sugar = nullptr;
    engine::ParticleEmitter* sugarParticle = nullptr;
    engine::Image* vanilla = nullptr;
    engine::ParticleEmitter* vanillaParticle = nullptr;
    std::vector<engine::Node*> maskVanilla;
    engine::SkeletonGraphic* waterAnim = nullptr;
    AnimationList waterAnimations;
    engine::Node* waterPoint = nullptr;
    std::vector<engine::Node*> masWater;
    engine::Image* butter = nullptr;
    std::vector<engine::Node*> maskButter;
    engine::Node* pointButter = nullptr;
    engine::Node* butterWrapper = nullptr;
    engine::Image* halfButter = nullptr;
    engine::Node* circleBG = nullptr;
    engine::Image* spoonSkeleton = nullptr;
    engine::SkeletonGraphic* bowlAnim = nullptr;
    AnimationList animationsBowl;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
