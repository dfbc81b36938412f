#pragma once
// The burger's bun step: the mixed dough on the board, shaped into a round bun by five taps. Elements are found by node name in the "SecondBurger" template.
#include "MiniGames/General/BunShaping/BunShapingElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::MiniGames::Burger {

class SecondBurgerView : public Tessel::UiView {
public:
    const General::BunShapingElements& Elements() const { return elements; }
    engine::Button* BtnDough() const { return elements.btnDough; }
    engine::SkeletonGraphic* DoughSkeleton() const { return elements.doughSkeleton; }
    const std::vector<std::string>& DoughAnimations() const { return elements.doughAnimations; }

    // The dough entry the next tap plays, and the taps counted for analytics.
    int countAnim = 1;
    int countClick = 0;

protected:
    void BindElements() override { elements = General::BunShapingElements::Find(GetNode()); }

private:
    General::BunShapingElements elements;
};

}  // namespace MiniGames::Ui::MiniGames::Burger
