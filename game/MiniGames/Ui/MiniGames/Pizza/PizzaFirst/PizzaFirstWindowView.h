#pragma once
// The pizza's mixing step: oil and water poured from two jugs, flour in three scoops, salt and
// yeast shaken in, then the dough stirred. The view holds the scene elements (found by node
// name in the "PizzaFirst" template) and the step's state, which the controller reads and writes.
#include <string>
#include <vector>

#include "MiniGames/General/Mixing/MixingState.h"
#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::MiniGames::Pizza {

using AnimationList = std::vector<std::string>;

class PizzaFirstWindowView : public Tessel::UiView {
public:
    PizzaFirstWindowView();

    // The scale factor of the canvas the view lives on, into the state's scaleFactor.
    void SettingsScaleFactor();

    engine::SkeletonGraphic* OilAnim() const { return oilAnim; }
    engine::Node* OilPoint() const { return oilPoint; }
    engine::SkeletonGraphic* WaterAnim() const { return waterAnim; }
    engine::Node* WaterPoint() const { return waterPoint; }
    const AnimationList& WaterOrOilAnimations() const { return waterOrOilAnimations; }
    const std::vector<engine::Node*>& MaskWater() const { return maskWater; }
    engine::SkeletonGraphic* SpoonAnim() const { return spoonAnim; }
    const AnimationList& AnimationSpoon() const { return animationsSpoon; }
    const std::vector<engine::Node*>& MaskSpoonOrFlour() const { return maskSpoonOrFlour; }
    engine::Node* PointSpoon() const { return pointSpoon; }
    engine::SkeletonGraphic* SaltAnim() const { return saltAnim; }
    const AnimationList& AnimationsSalt() const { return animationsSalt; }
    const std::vector<engine::Node*>& MaskSalt() const { return maskSalt; }
    engine::Image* Shiver() const { return shiver; }
    engine::ParticleEmitter* ShiverParticle() const { return shiverParticle; }
    const std::vector<engine::Node*>& MaskShiver() const { return maskShiver; }
    engine::SkeletonGraphic* BowlAnim() const { return bowlAnim; }
    const AnimationList& AnimationsBowl() const { return animationsBowl; }
    engine::Node* CircleBG() const { return circleBG; }
    engine::Image* SpoonSkeleton() const { return spoonSkeleton; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* CloseTutorial() const { return btnCloseTutorial; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    engine::Animator* Animator() const { return animator; }
    // Pictures over the bowl for the flour, salt and yeast, which its skeleton shows only once
    // the yeast is in.
    engine::Image* FlourInBowl() const { return flourInBowl; }
    engine::Image* SaltInBowl() const { return saltInBowl; }
    engine::Image* YeastInBowl() const { return yeastInBowl; }

    // The step's state. Everything starts zero or false except takeFlour.
    General::Mixing::MixingState state;
    bool isSugar = false;  // the shake-sound latch of the salt and the yeast
    float countSalt = 0;
    float countShiver = 0;
    bool isTutorSalt = false, isTutorShiver = false;
    bool isSaltEnd = false, isShiverEnd = false, isShiverFinish = false;
    bool isPointerOilOrWater = false;
    bool isOilOrWaterEnd = false;
    std::string name;  // "oil" or "water": the pour in progress
    bool takeFlour = true, activeAnimSpoon = false, isPointerSpoon = false;
    bool isTutorFlour = false, isSpoonEnd = false;
    int countFlour = 0;

protected:
    void BindElements() override;

private:
    engine::SkeletonGraphic* oilAnim = nullptr;
    engine::Node* oilPoint = nullptr;
    engine::SkeletonGraphic* waterAnim = nullptr;
    engine::Node* waterPoint = nullptr;
    AnimationList waterOrOilAnimations;
    std::vector<engine::Node*> maskWater;
    engine::SkeletonGraphic* spoonAnim = nullptr;
    AnimationList animationsSpoon;
    std::vector<engine::Node*> maskSpoonOrFlour;
    engine::Node* pointSpoon = nullptr;
    engine::SkeletonGraphic* saltAnim = nullptr;
    AnimationList animationsSalt;
    std::vector<engine::Node*> maskSalt;
    engine::Image* shiver = nullptr;
    engine::ParticleEmitter* shiverParticle = nullptr;
    std::vector<engine::Node*> maskShiver;
    engine::SkeletonGraphic* bowlAnim = nullptr;
    AnimationList animationsBowl;
    engine::Node* circleBG = nullptr;
    engine::Image* spoonSkeleton = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnCloseTutorial = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;
    engine::Image* flourInBowl = nullptr;
    engine::Image* saltInBowl = nullptr;
    engine::Image* yeastInBowl = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
