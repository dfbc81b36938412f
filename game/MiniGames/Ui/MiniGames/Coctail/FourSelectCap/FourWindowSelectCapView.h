#pragma once
// The choice of cup: four cup buttons (btnCaps0..3 for cups 1 to 4) and the pictures that
// slide out to the left (leftCaps0, leftCaps1) and to the right (rightCaps0, rightCaps1) once
// one is picked. Elements of the "FourSelectCap" template, with btnTutorial, btnTutorialClose
// and windowTutorial.
#include <vector>

#include "Tessel/Abstracts/UiView.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace MiniGames::Ui::MiniGames::Coctail {

class FourWindowSelectCapView : public Tessel::UiView {
public:
    const std::vector<engine::Button*>& BtnCaps() const { return btnCaps; }
    const std::vector<engine::Node*>& LeftCaps() const { return leftCaps; }
    const std::vector<engine::Node*>& RightCaps() const { return rightCaps; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* BtnTutorialClose() const { return btnTutorialClose; }
    engine::Node* WindowTutorial() const { return windowTutorial; }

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

}  // namespace MiniGames::Ui::MiniGames::Coctail
