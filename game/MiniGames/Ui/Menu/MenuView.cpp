/*
 * Looks up the menu's elements by node name and plays the play button's animations.
 */
#include "MiniGames/Ui/Menu/MenuView.h"

namespace MiniGames::Ui::Menu {

void MenuView::BindElements() {
    btnPlayAnimation = Require<engine::SkeletonGraphic>("btnPlayAnimation");
    // Same node name as the line above: one node must carry both the skeleton and the button.
    btnPlay = Require<engine::Button>("btnPlayAnimation");
    btnParents = Require<engine::Button>("btnParents");
    moreGames = Find<engine::Text>("moreGames");
    title = Find<engine::Text>("title");
}

void MenuView::PlayButtonAnimation(int index, bool loop) { btnPlayAnimation->PlayAnimation(index, loop); }

}  // namespace MiniGames::Ui::Menu
