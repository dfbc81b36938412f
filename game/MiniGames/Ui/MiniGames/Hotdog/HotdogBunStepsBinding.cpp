/*
 * Registers four consecutive hot dog windows, each as a triple of window, controller and view
 * types, in one container under one canvas. The three playable steps share BindStep, while the
 * finish uses BindQuietStep.
 */
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogBunStepsBinding.h"

#include "MiniGames/General/StepFlow/BindStep.h"
#include "MiniGames/Ui/Windows/HotdogFinishWindow.h"
#include "MiniGames/Ui/Windows/HotdogFourthWindow.h"
#include "MiniGames/Ui/Windows/HotdogSecondWindow.h"
#include "MiniGames/Ui/Windows/HotdogThirdWindow.h"

namespace MiniGames::Ui::MiniGames::Hotdog {

// No template name is passed, unlike in BindHotdogFirst: the views are built from templates named
// after their windows, so renaming one means renaming the other.
void BindHotdogBunSteps(engine::di::Container& container, engine::Node* canvas) {
    General::BindStep<Windows::HotdogSecondWindow, HotdogSecondWindowController, HotdogSecondWindowView>(container,
                                                                                                       canvas);
    General::BindStep<Windows::HotdogThirdWindow, HotdogThirdWindowController, HotdogThirdWindowView>(container, canvas);
    General::BindStep<Windows::HotdogFourthWindow, HotdogFourthWindowController, HotdogFourthWindowView>(container,
                                                                                                       canvas);
    General::BindQuietStep<Windows::HotdogFinishWindow, FinishHotdogController, FinishHotdogView>(container, canvas);
}

}  // namespace MiniGames::Ui::MiniGames::Hotdog
