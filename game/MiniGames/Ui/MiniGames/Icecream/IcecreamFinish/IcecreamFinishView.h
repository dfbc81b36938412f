#pragma once
// The ice cream's own finish: the decorated ice cream, shrunk onto a pedestal, and an animal
// that cheers. Elements are found by node name in the "IcecreamFinish" template.
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiView.h"

namespace engine {
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamFinishView : public Tessel::UiView {
public:
    // Receives the decorated form from the decoration step.
    engine::Node* Point() const { return point; }
    engine::SkeletonGraphic* SkeletonAnimal() const { return skeletonAnimal; }
    // Entry 0 the cheer (once), entry 1 the idle loop.
    const std::vector<std::string>& AnimationsAnimal() const { return animationsAnimal; }

protected:
    void BindElements() override;

private:
    engine::Node* point = nullptr;
    engine::SkeletonGraphic* skeletonAnimal = nullptr;
    std::vector<std::string> animationsAnimal;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
