#pragma once
// The oven view of a game: the oven's elements, found by node name in the step's template
// under the names the game's row gives, and the step's state. A localizable view: the
// try-again label takes "text_try.again".
#include <vector>

#include "Glossbind/ILocalizable.h"
#include "MiniGames/General/Oven/OvenElements.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace MiniGames::General {

template <class Game>
class OvenView : public Tessel::UiView, public Glossbind::ILocalizable {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiView, Glossbind::ILocalizable>;

    const OvenElements& Elements() const { return elements; }

    std::vector<Glossbind::LocalizableField> LocalizableFields() const override {
        return {{"tryAgain", elements.tryAgain, {"text_try.again"}}};
    }

    float scaleFactor = 1;
    engine::Vec2 startPos;
    // The tray is inside the oven's trigger.
    bool isAction = false;

protected:
    void BindElements() override { elements = OvenElements::Find(GetNode(), Game::kRow.fields); }

private:
    OvenElements elements;
};

}  // namespace MiniGames::General
