/*
 * Binds the card's elements and rejects a template in which an option lacks its button or number
 * text, so that the controller can use every option without checking it.
 */
#include "MiniGames/Ui/ParentsMath/ParentMathView.h"

#include <stdexcept>

namespace MiniGames::Ui::ParentsMath {

void ParentMathView::BindElements() {
    equation = Require<engine::Text>("equation");
    buttonOption = List<engine::Button>("buttonOption");
    for (size_t i = 0; i < buttonOption.size(); ++i) {
        if (!buttonOption[i])
            throw std::runtime_error("[ParentMathView] buttonOption" + std::to_string(i) + " has no button");
        OptionText(i);  // each option must carry its number text
    }
    // With no options there would be no slot for the answer and no way to pass.
    if (buttonOption.empty()) throw std::runtime_error("[ParentMathView] the gate has no option buttons");
    buttonCross = Require<engine::Button>("buttonCross");
    forParentsText = Find<engine::Text>("forParentsText");
    forParents = Find<engine::Text>("forParents");
}

engine::Text& ParentMathView::OptionText(size_t i) const {
    // The text is looked up on every call and not cached; at() throws for an index past the last
    // option.
    auto* text = buttonOption.at(i)->GetNode().GetComponentInChildren<engine::Text>(true);
    if (!text) throw std::runtime_error("[ParentMathView] buttonOption" + std::to_string(i) + " has no number text");
    return *text;
}

}  // namespace MiniGames::Ui::ParentsMath
