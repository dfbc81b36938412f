#pragma once
// The rolling step: the dough on the board, a rolling pin the child drags up and down (a
// vertical scrollbar carries the finger), and the skeleton that turns the rolled dough into a
// flat base with a rim. Elements are found by node name in the "PizzaSecond" template.
#include <string>
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::MiniGames::Pizza {

using AnimationList = std::vector<std::string>;

class PizzaSecondWindowView : public Tessel::UiView {
public:
    engine::Node* RollingPin() const { return rollingPin; }
    engine::Scrollbar* Scrollbar() const { return scrollBar; }
    engine::Image* DoughNotReady() const { return doughNotReady; }
    engine::Node* RollinPinPos() const { return rollinPinPos; }
    engine::SkeletonGraphic* AnimTortilla() const { return animTortilla; }
    const AnimationList& AnimationsTortilla() const { return animationsTortilla; }
    engine::Image* RollingPinSkeleton() const { return rollingPinSkeleton; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    engine::Animator* Animator() const { return animator; }

    // Past the flattening's "finish": letting go of the pin no longer pauses it.
    bool isPointerTortilla = false;
    bool isEnterRollingPin = false;
    // Hint stage: 0 rolling, 1 flattening.
    int countTutorial = 0;

protected:
    void BindElements() override;

private:
    engine::Node* rollingPin = nullptr;
    engine::Scrollbar* scrollBar = nullptr;
    engine::Image* doughNotReady = nullptr;
    engine::Node* rollinPinPos = nullptr;
    engine::SkeletonGraphic* animTortilla = nullptr;
    AnimationList animationsTortilla;
    engine::Image* rollingPinSkeleton = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
