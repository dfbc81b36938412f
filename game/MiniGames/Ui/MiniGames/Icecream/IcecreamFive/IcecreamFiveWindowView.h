#pragma once
// The choice of the form: four buttons (simple cone, big cone, carton, glass, in the order of
// ISelectCapSystem::CountCap) on a parlour counter; the two left pictures leave to the left and
// the two right ones to the right once one is picked. Elements are found by node name in the
// "IcecreamFive" template.
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamFiveWindowView : public Tessel::UiView {
public:
    const std::vector<engine::Button*>& BtnCaps() const { return btnCaps; }
    const std::vector<engine::Node*>& LeftCaps() const { return leftCaps; }
    const std::vector<engine::Node*>& RightCaps() const { return rightCaps; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }

    // A form was picked: the pictures are leaving and no second pick counts.
    bool isSelected = false;

protected:
    void BindElements() override;

private:
    std::vector<engine::Button*> btnCaps;
    std::vector<engine::Node*> leftCaps;
    std::vector<engine::Node*> rightCaps;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnTutorialClose = nullptr;
    engine::Node* windowTutorial = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream
