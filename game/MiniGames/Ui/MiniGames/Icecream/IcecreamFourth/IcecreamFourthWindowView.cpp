/*
 * Fills the view's pointers by node name; the strings must match the template, and the controller
 * uses the slider and the frost image without testing them for null.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFourth/IcecreamFourthWindowView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace MiniGames::Ui::MiniGames::Icecream {

void IcecreamFourthWindowView::BindElements() {
    doorSlider = Require<engine::Slider>("doorSlider");
    cold = Require<engine::Image>("cold");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
}

}  // namespace MiniGames::Ui::MiniGames::Icecream
