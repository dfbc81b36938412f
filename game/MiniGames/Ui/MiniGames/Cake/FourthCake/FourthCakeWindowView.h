#pragma once
// The creaming step: the four baked cupcakes in a row (each with a trigger child named "First"
// to "Fourth"), the piping bags of cream beside them, and where a bag stands while it creams
// each cupcake. Elements are found by node name in the "FourthCake" template.
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class Button;
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Ui::MiniGames::Cake {

class FourthCakeWindowView : public Tessel::UiView {
public:
    void SettingsScaleFactor();

    const std::vector<engine::SkeletonGraphic*>& CreamsAnim() const { return creamsAnim; }
    // 0: squeeze (once); 1: the bag's idle (loop).
    const std::vector<std::string>& CreamsAnimations() const { return creamsAnimations; }
    const std::vector<engine::SkeletonGraphic*>& CupcakeAnim() const { return cupcakeAnim; }
    // The trigger of each cupcake, cupcake 1 first.
    const std::vector<engine::BoxCollider2D*>& CupcakeColliders() const { return cupcakeColliders; }
    const std::vector<engine::Node*>& Points() const { return points; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }

    int CountCream = 0;
    float scaleFactor = 1;
    engine::Vec2 startPos;
    bool isAction = false;

protected:
    void BindElements() override;

private:
    std::vector<engine::SkeletonGraphic*> creamsAnim;
    std::vector<std::string> creamsAnimations;
    std::vector<engine::SkeletonGraphic*> cupcakeAnim;
    std::vector<engine::BoxCollider2D*> cupcakeColliders;
    std::vector<engine::Node*> points;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Cake
