/*
 * Looks up the cup buttons and sliding pictures by numbered element names and keeps raw pointers
 * in index order, which the controller relies on to number the cups.
 */
#include "MiniGames/Ui/MiniGames/Coctail/FourSelectCap/FourWindowSelectCapView.h"

#include <stdexcept>

#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

void FourWindowSelectCapView::BindElements() {
    for (int i = 0; i < 4; ++i) btnCaps.push_back(Require<engine::Button>("btnCaps" + std::to_string(i)));
    for (int i = 0; i < 2; ++i) {
        leftCaps.push_back(&RequireNode("leftCaps" + std::to_string(i)));
        rightCaps.push_back(&RequireNode("rightCaps" + std::to_string(i)));
    }
    hint = CocktailHintElements::Of(GetNode());
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
