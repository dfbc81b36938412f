#pragma once
// The filling step: four stacks of paper forms (each with its DragCakeView), a tray with four
// slots, the forms placed in them, and the bowl of batter that pours into each form. Elements
// are found by node name in the "SecondCake" template.
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Button;
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Cake {
class DragCakeView;
}

namespace MiniGames::Ui::MiniGames::Cake {

using AnimationList = std::vector<std::string>;

class SecondCakeView : public Tessel::UiView {
public:
    void SettingsScaleFactor();

    engine::SkeletonGraphic* BowlAnim() const { return bowlAnim; }
    // 2n − 1: the n-th pour; 2n: the idle after n pours (0: the full bowl).
    const AnimationList& AnimationsBowl() const { return animationsBowl; }
    const std::vector<engine::SkeletonGraphic*>& CupCakesAnim() const { return cupCakesAnim; }
    // 0: the form fills with batter.
    const AnimationList& CupCakesAnimations() const { return cupCakesAnimations; }
    const std::vector<engine::BoxCollider2D*>& PointsCollider() const { return pointsCollider; }
    const std::vector<engine::Node*>& PointsDough() const { return pointsDough; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    engine::Animator* Animator() const { return animator; }
    const std::vector<engine::Node*>& CakeWrapper() const { return cakeWrapper; }
    const std::vector<::MiniGames::Cake::DragCakeView*>& Forms() const { return forms; }

    int StartAnim = 1;
    int EndAnim = 0;
    engine::SkeletonGraphic* CupCakesAnimation = nullptr;
    float scaleFactor = 1;
    engine::Vec2 startPos;
    bool isDrag = false;
    int countDough = 0;

protected:
    void BindElements() override;

private:
    engine::SkeletonGraphic* bowlAnim = nullptr;
    AnimationList animationsBowl;
    std::vector<engine::SkeletonGraphic*> cupCakesAnim;
    AnimationList cupCakesAnimations;
    std::vector<engine::BoxCollider2D*> pointsCollider;
    std::vector<engine::Node*> pointsDough;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<engine::Node*> cakeWrapper;
    std::vector<::MiniGames::Cake::DragCakeView*> forms;
};

}  // namespace MiniGames::Ui::MiniGames::Cake
