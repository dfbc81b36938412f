/*
 * Looks up the form buttons and pictures by numbered node names and refuses to bind when one is
 * missing.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFive/IcecreamFiveWindowView.h"

#include <stdexcept>

#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Icecream {

namespace {
// Appends 0 to count - 1 to the field name, so "btnCaps" with 4 looks for btnCaps0 to btnCaps3.
// The result keeps that order, and the first gap throws with the name it looked for.
std::vector<engine::Node*> Nodes(const engine::Node& root, const std::string& field, size_t count) {
    std::vector<engine::Node*> out;
    for (size_t i = 0; i < count; ++i) {
        engine::Node* n = root.FindDescendant(field + std::to_string(i));
        if (!n) throw std::runtime_error("[IcecreamFiveWindowView] " + root.Name() + " has no element '" + field +
                                         std::to_string(i) + "'");
        out.push_back(n);
    }
    return out;
}
}  // namespace

void IcecreamFiveWindowView::BindElements() {
    // A button's place in this list is the form number the controller stores, so renumbering the
    // nodes changes which form is chosen.
    for (engine::Node* n : Nodes(GetNode(), "btnCaps", 4)) {
        auto* button = n->GetComponent<engine::Button>();
        if (!button) throw std::runtime_error("[IcecreamFiveWindowView] " + n->Name() + " is no button");
        btnCaps.push_back(button);
    }
    leftCaps = Nodes(GetNode(), "leftCaps", 2);
    rightCaps = Nodes(GetNode(), "rightCaps", 2);
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
