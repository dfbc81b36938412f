#include "MiniGames/Ui/MiniGames/Cake/CakeOvenStepsBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/Windows/CakeThirdWindow.h"

namespace MiniGames::Ui::MiniGames::Cake {

void BindCakeOvenSteps(engine::di::Container& container, engine::Node* canvas) {
    General::BindStep<Windows::CakeThirdWindow, ThirdCakeWindowController, ThirdCakeWindowView>(container, canvas);
}

}  // namespace MiniGames::Ui::MiniGames::Cake
