#include "MiniGames/Ui/MiniGames/Coctail/ThirdMixer/ThirdWindowMixerView.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Coctail {

void ThirdWindowMixerView::BindElements() {
    mixerSkeleton = Require<engine::SkeletonGraphic>("mixerSkeleton");
    btnStart = Require<engine::Button>("btnStart");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
