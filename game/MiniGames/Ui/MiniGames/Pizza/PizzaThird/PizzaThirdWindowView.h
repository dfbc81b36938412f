#pragma once
// The sauce-and-cheese step: sauce bottles to drag onto the rolled base, the sauce that
// spreads over it, and a grater that slides in and is rubbed upward while three cheese layers
// fade in. Elements are found by node name in the "PizzaThird" template.
#include <string>
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"

namespace MiniGames::Ui::MiniGames::Pizza {

using AnimationList = std::vector<std::string>;

class PizzaThirdWindowView : public Tessel::UiView {
public:
    // The scale factor of the canvas the view lives on, into `scaleFactor`.
    void SettingsScaleFactor();

    const std::vector<engine::SkeletonGraphic*>& AnimSouce() const { return animSouce; }
    const AnimationList& AnimationsSouce() const { return animationsSouce; }
    engine::SkeletonGraphic* AnimSouceOnFlour() const { return animSouceOnFlour; }
    const AnimationList& AnimationsSouceOnFlour() const { return animationsSouceOnFlour; }
    engine::Node* PointSouce() const { return pointSouce; }
    engine::Node* Easter() const { return easter; }
    engine::Node* PointCheeseEraser() const { return pointerCheeseEraser; }
    engine::Scrollbar* ScrollbarCheese() const { return scrollbarCheese; }
    engine::ParticleEmitter* CheeseParticle() const { return cheeseParticle; }
    engine::Image* CheeseOnPizzaFirst() const { return cheeseOnPizzaFirst; }
    engine::Image* CheeseOnPizzaHalf() const { return cheeseOnPizzaHalf; }
    engine::Image* CheeseOnPizza() const { return cheeseOnPizza; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    engine::Animator* Animator() const { return animator; }

    float scaleFactor = 1;
    engine::Vec2 startPos;
    int posCheese = 0;
    // Skin of the last bottle picked up ("sauce_red" …); the next steps show this sauce.
    std::string nameSouce;
    bool isEndSouce = false;
    // Hint stage: 0 sauce, 1 cheese.
    int countTutorial = 0;
    bool isEndCheese = false;

protected:
    void BindElements() override;

private:
    std::vector<engine::SkeletonGraphic*> animSouce;
    AnimationList animationsSouce;
    engine::SkeletonGraphic* animSouceOnFlour = nullptr;
    AnimationList animationsSouceOnFlour;
    engine::Node* pointSouce = nullptr;
    engine::Node* easter = nullptr;
    engine::Node* pointerCheeseEraser = nullptr;
    engine::Scrollbar* scrollbarCheese = nullptr;
    engine::ParticleEmitter* cheeseParticle = nullptr;
    engine::Image* cheeseOnPizzaFirst = nullptr;
    engine::Image* cheeseOnPizzaHalf = nullptr;
    engine::Image* cheeseOnPizza = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
