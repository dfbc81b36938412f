#pragma once
// The burger's oven: the raw bun on its tray, the oven with its door, switch and gauge. Elements are found by node name in the "BurgerThird" template.
#include <vector>

#include "Glossbind/ILocalizable.h"
#include "MiniGames/General/Oven/OvenElements.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace MiniGames::Ui::MiniGames::Burger {

class ThirdBurgerView : public Tessel::UiView, public Glossbind::ILocalizable {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiView, Glossbind::ILocalizable>;
    static constexpr General::OvenFieldNames kFields{"formBurgers", "doughAnim", false, "btnCloseTutorial"};

    const General::OvenElements& Elements() const { return elements; }

    std::vector<Glossbind::LocalizableField> LocalizableFields() const override {
        return {{"tryAgain", elements.tryAgain, {"text_try.again"}}};
    }

    float scaleFactor = 1;
    engine::Vec2 startPos;
    // The tray is inside the oven's trigger.
    bool isAction = false;

protected:
    void BindElements() override { elements = General::OvenElements::Find(GetNode(), kFields); }

private:
    General::OvenElements elements;
};

}  // namespace MiniGames::Ui::MiniGames::Burger
