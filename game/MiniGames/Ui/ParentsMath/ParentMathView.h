#pragma once
// The parents' gate card: the equation, a row of number buttons (each with one text child
// showing its number), a close cross and two captions.
#include <vector>

#include "Glossbind/ILocalizable.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace MiniGames::Ui::ParentsMath {

class ParentMathView : public Tessel::UiView, public Glossbind::ILocalizable {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiView, Glossbind::ILocalizable>;

    engine::Text* equation = nullptr;
    std::vector<engine::Button*> buttonOption;
    engine::Button* buttonCross = nullptr;
    engine::Text* forParentsText = nullptr;
    engine::Text* forParents = nullptr;

    // The number text of option i.
    engine::Text& OptionText(size_t i) const;

    std::vector<Glossbind::LocalizableField> LocalizableFields() const override {
        return {{"forParents", forParents, {"text_forParents"}},
                {"forParentsText", forParentsText, {"text_forParentsHint"}}};
    }

protected:
    void BindElements() override;
};

}  // namespace MiniGames::Ui::ParentsMath
