/*
 * Registers the burger's second, third, fourth and finish steps with the container, each as a
 * window type with its controller and view under the given canvas.
 */
#include "MiniGames/Ui/MiniGames/Burger/BurgerBunStepsBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/Windows/BurgerFinishWindow.h"
#include "MiniGames/Ui/Windows/BurgerFourthWindow.h"
#include "MiniGames/Ui/Windows/BurgerSecondWindow.h"
#include "MiniGames/Ui/Windows/BurgerThirdWindow.h"

namespace MiniGames::Ui::MiniGames::Burger {

// A window type has to be paired with the controller and view of the same step; these template
// arguments are the sole link made here between them.
void BindBurgerBunSteps(engine::di::Container& container, engine::Node* canvas) {
    General::BindStep<Windows::BurgerSecondWindow, SecondBurgerController, SecondBurgerView>(container, canvas);
    General::BindStep<Windows::BurgerThirdWindow, ThirdBurgerController, ThirdBurgerView>(container, canvas);
    General::BindStep<Windows::BurgerFourthWindow, FourthBurgerController, FourthBurgerView>(container, canvas);
    General::BindQuietStep<Windows::BurgerFinishWindow, FinishBurgerController, FinishBurgerView>(container, canvas);
}

}  // namespace MiniGames::Ui::MiniGames::Burger
