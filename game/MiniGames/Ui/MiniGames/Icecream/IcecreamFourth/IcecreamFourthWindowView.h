#pragma once
// The freezer: the three mixtures stand inside, the child slides the door shut and frost
// creeps over the glass. Elements are found by node name in the "IcecreamFourth" template.
#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamFourthWindowView : public Tessel::UiView {
public:
    // Range 0 (door open) to 1 (shut).
    engine::Slider* DoorSlider() const { return doorSlider; }
    engine::Image* Cold() const { return cold; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }

    // The door reached its end: the frost and the next step have started.
    bool isDoorShut = false;

protected:
    void BindElements() override;

private:
    engine::Slider* doorSlider = nullptr;
    engine::Image* cold = nullptr;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
