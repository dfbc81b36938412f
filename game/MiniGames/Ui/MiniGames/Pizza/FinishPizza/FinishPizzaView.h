#pragma once
// The pizza's own finish: the baked pizza on a plate and an animal that cheers. Elements are
// found by node name in the "FinishPizza" template.
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiView.h"

namespace engine {
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Ui::MiniGames::Pizza {

class FinishPizzaView : public Tessel::UiView {
public:
    engine::Node* Point3() const { return point3; }
    engine::SkeletonGraphic* SkeletonAnimal() const { return skeletonAnimal; }
    // Entry 0 the cheer (once), entry 1 the idle loop.
    const std::vector<std::string>& AnimationsAnimal() const { return animationsAnimal; }

protected:
    void BindElements() override;

private:
    engine::Node* point3 = nullptr;
    engine::SkeletonGraphic* skeletonAnimal = nullptr;
    std::vector<std::string> animationsAnimal;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
