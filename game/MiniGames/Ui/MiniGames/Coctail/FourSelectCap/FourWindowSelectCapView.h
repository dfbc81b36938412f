#pragma once
// The choice of cup: four cup buttons (btnCaps0..3 for cups 1 to 4) and the pictures that
// slide out to the left (leftCaps0, leftCaps1) and to the right (rightCaps0, rightCaps1) once
// one is picked. Elements of the "FourSelectCap" template, with btnTutorial, btnTutorialClose
// and windowTutorial.
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "Tessel/Abstracts/UiView.h"

namespace MiniGames::Ui::MiniGames::Coctail {

class FourWindowSelectCapView : public Tessel::UiView {
public:
    const std::vector<engine::Button*>& BtnCaps() const { return btnCaps; }
    const std::vector<engine::Node*>& LeftCaps() const { return leftCaps; }
    const std::vector<engine::Node*>& RightCaps() const { return rightCaps; }
    const CocktailHintElements& Hint() const { return hint; }

protected:
    void BindElements() override;

private:
    std::vector<engine::Button*> btnCaps;
    std::vector<engine::Node*> leftCaps;
    std::vector<engine::Node*> rightCaps;
    CocktailHintElements hint;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
