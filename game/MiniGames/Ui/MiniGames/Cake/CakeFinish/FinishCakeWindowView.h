#pragma once
// The cake's own finish: the four cupcakes the child made, side by side on a stand, and an
// animal that cheers. Elements are found by node name in the "CakeFinish" template.
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiView.h"

namespace engine {
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Ui::MiniGames::Cake {

class FinishCakeWindowView : public Tessel::UiView {
public:
    // Where the decorating step puts cupcakes 1..4.
    const std::vector<engine::Node*>& CakesPoints() const { return cakePoints; }
    engine::SkeletonGraphic* SkeletonAnimal() const { return skeletonAnimal; }
    // Entry 0 the cheer (once), entry 1 the idle loop.
    const std::vector<std::string>& AnimationsAnimal() const { return animationsAnimal; }

protected:
    void BindElements() override;

private:
    std::vector<engine::Node*> cakePoints;
    engine::SkeletonGraphic* skeletonAnimal = nullptr;
    std::vector<std::string> animationsAnimal;
};

}  // namespace MiniGames::Ui::MiniGames::Cake
