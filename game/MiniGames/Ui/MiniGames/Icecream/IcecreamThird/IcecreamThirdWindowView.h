#pragma once
// Stirring: a container of mixture slides in and starts to stir; at its "start" the spoon
// appears and the stirring goes on only while the child moves the spoon round the circle.
// Three mixtures in turn, each the container's skin from `nameSkins`. Elements are found by
// node name in the "IcecreamThird" template.
#include <string>
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamThirdWindowView : public Tessel::UiView {
public:
    // The container's skin for each mixture, in order.
    static const std::vector<std::string>& NameSkins();

    void SettingsScaleFactor();

    engine::SkeletonGraphic* ContainerSkeleton() const { return containerSkeleton; }
    // Entry 0 sliding in (loop), 1 stirring (once; events "start", "resetpos", "end"), 2 stirred (loop).
    const std::vector<std::string>& ContainerAnimations() const { return containerAnimations; }
    engine::Image* Spoon() const { return spoon; }
    engine::Node* PointSpoon() const { return pointSpoon; }
    engine::Node* CircleBG() const { return circleBG; }
    engine::Node* PointStartContainer() const { return pointStartContainer; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }

    float scaleFactor = 1;
    // The spoon is being taken back: the finger's moves are ignored.
    bool isDragSpoon = false;
    // The spoon's place in the circle, length at most 1.
    engine::Vec2 inputVector;
    // The mixture being stirred, 0 to 2 (3 once all are done).
    int skinCount = 0;

protected:
    void BindElements() override;

private:
    engine::SkeletonGraphic* containerSkeleton = nullptr;
    std::vector<std::string> containerAnimations;
    engine::Image* spoon = nullptr;
    engine::Node* pointSpoon = nullptr;
    engine::Node* circleBG = nullptr;
    engine::Node* pointStartContainer = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
