#pragma once
// The hot dog's frying step: the sausage on its board, the stove with its pan and knob, and the
// plate. Elements are found by node name in the "HotdogFive" template; the frying parts are the
// shared ones of General::FryingParts.
#include <string>
#include <vector>

#include "MiniGames/General/Frying/FryingPan.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Button;
class Image;
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Ui::MiniGames::Hotdog {

class HotdogFiveWindowView : public Tessel::UiView {
public:
    void SettingsScaleFactor();

    engine::Image* IngredientWrapper() const { return parts.holder; }
    engine::Image* Ingredient() const { return parts.food; }
    const std::string& SausageReady() const { return sausageReady; }
    engine::SkeletonGraphic* PanSkeleton() const { return parts.pan; }
    const std::vector<std::string>& PanAnimations() const { return panAnimations; }
    const std::vector<std::string>& NameSkins() const { return nameSkins; }
    engine::Button* BtnActivate() const { return parts.stove; }
    engine::Button* BtnDeactivate() const { return parts.knob; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* CloseTutorial() const { return btnCloseTutorial; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    engine::Animator* Animator() const { return animator; }
    General::FryingParts Parts() { return parts; }

    float scaleFactor = 1;
    engine::Vec2 startPos;
    int countTutorial = 0;

protected:
    void BindElements() override;

private:
    General::FryingParts parts;
    std::string sausageReady;
    std::vector<std::string> panAnimations;
    std::vector<std::string> nameSkins{"sausage"};
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnCloseTutorial = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Hotdog
