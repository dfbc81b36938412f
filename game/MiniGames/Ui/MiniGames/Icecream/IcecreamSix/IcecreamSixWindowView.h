#pragma once
// The scoops: the chosen form stands behind three containers of ice cream (strawberry,
// chocolate, vanilla) and a spoon waits beside them. Each form (glass0 … glass3, by
// ISelectCapSystem::CountCap) has three ball places ball0 … ball2 and the trigger "GlassBack";
// the spoon carries a ball picture per flavour (spoon/ball0 … ball2); each container has a
// trigger named after its flavour. Elements are found by node name in the "IcecreamSix"
// template.
#include <string>
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamSixWindowView : public Tessel::UiView {
public:
    static constexpr int kContainers = 3;
    // The containers' trigger names, by container: 0 strawberry, 1 chocolate, 2 vanilla.
    static const std::vector<std::string>& FlavourNames();

    void SettingsScaleFactor();

    const std::vector<engine::Node*>& Glass() const { return glass; }
    // Ball place i of form `cap`.
    engine::Image* BallPlace(int cap, int i) const;
    engine::Image* Spoon() const { return spoon; }
    // The ball picture of flavour i on the spoon.
    engine::Image* SpoonBall(int i) const { return spoonBalls[size_t(i)]; }
    const std::vector<engine::SkeletonGraphic*>& ContainersSkeleton() const { return containersSkeleton; }
    // The trigger of container i (its flavour's name).
    engine::Node* ContainerZone(int i) const { return containerZones[size_t(i)]; }
    // Entry 1 a ball is scooped (once), entry 2 the container after it (loop).
    const std::vector<std::string>& ContainersAnimations() const { return containersAnimations; }
    const std::vector<engine::Node*>& PointsSpoon() const { return pointsSpoon; }
    engine::Node* PointStartSpoon() const { return pointStartSpoon; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    engine::Animator* Animator() const { return animator; }

    float scaleFactor = 1;
    int countBall = 0;      // balls placed on the form
    int countTakeBall = 0;  // balls scooped
    int countTutorial = 0;  // 0 the spoon is empty, 1 it carries a ball

protected:
    void BindElements() override;

private:
    std::vector<engine::Node*> glass;
    std::vector<std::vector<engine::Image*>> ballPlaces;
    engine::Image* spoon = nullptr;
    std::vector<engine::Image*> spoonBalls;
    std::vector<engine::SkeletonGraphic*> containersSkeleton;
    std::vector<engine::Node*> containerZones;
    std::vector<std::string> containersAnimations;
    std::vector<engine::Node*> pointsSpoon;
    engine::Node* pointStartSpoon = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
