#pragma once
// The finished cocktail: the decorated cup (skeletonCap) and a cheering animal
// (skeletonAnimal; entry 0 the cheer, once, entry 1 idle, loop). Elements of the
// "FinishCoctail" template.
#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::MiniGames::Coctail {

class FinishCoctailWindowView : public Tessel::UiView {
public:
    engine::SkeletonGraphic* SkeletonCap() const { return skeletonCap; }
    engine::SkeletonGraphic* SkeletonAnimal() const { return skeletonAnimal; }

protected:
    void BindElements() override;

private:
    engine::SkeletonGraphic* skeletonCap = nullptr;
    engine::SkeletonGraphic* skeletonAnimal = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
