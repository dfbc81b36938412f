/*
 * Dresses four cupcakes from the names kept in ICakePutSystem and, on next, moves their nodes into
 * the finish view. OnShow reads the names each time the step is shown, so it picks up what the
 * earlier steps stored. The shared HandOverStep wires the next and hint buttons and carries out
 * the hand-over.
 */
#include "MiniGames/Ui/MiniGames/Cake/FiveCake/FiveCakeWindowController.h"

#include "MiniGames/Ui/MiniGames/Cake/CakeFinish/FinishCakeWindowView.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Cake {

// The signal bus, analytics and sound are moved into _step, so the controller reaches them only
// through it. The second group names the confirm event and the window that follows.
FiveCakeWindowController::FiveCakeWindowController(std::shared_ptr<FiveCakeWindowView> view,
                                                   std::shared_ptr<engine::di::SignalBus> signalBus,
                                                   std::shared_ptr<Systems::ICakePutSystem> cakePutSystem,
                                                   std::shared_ptr<FinishCakeWindowView> finishCakeWindowView,
                                                   std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                                   std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step({kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
            {"choose.decorations.confirm", std::string(Windows::EWindowName(Windows::EWindow::CakeFinish))}),
      _cakePutSystem(std::move(cakePutSystem)),
      _finishCakeWindowView(std::move(finishCakeWindowView)) {}

void FiveCakeWindowController::Initialize() {
    // The cake's hint button stays enabled while its panel is open.
    _step.Wire(*View->BtnNext(), [this] { HandlerBtnNext(); }, General::StepHintOf(*View));
}

void FiveCakeWindowController::OnShow() {
    // The view's list starts at 0 and the system's numbers at 1, so cupcake 0 wears form 1 and
    // cream 1.
    for (int k = 0; k < Systems::ICakePutSystem::kCupcakes; ++k)
        SetSkinCakes(k, _cakePutSystem->CupCakeSkinName(k + 1).Value(), _cakePutSystem->CupCakeCreamSkinName(k + 1).Value());
}

// The index is not checked here: it must be 0 to 3, which the view's count check makes valid.
void FiveCakeWindowController::SetSkinCakes(int value, const std::string& nameSkinCake,
                                            const std::string& nameSkinCream) {
    engine::SkeletonGraphic& cupcake = *View->CakesAnim()[size_t(value)];
    _skin.clear();
    // Empty names are left out of the combined skin: a cupcake with a form but no cream gets a
    // list of one name, and one with both gets the form first and then the cream.
    for (const std::string* name : {&nameSkinCake, &nameSkinCream})
        if (!name->empty()) _skin.push_back(*name);
    cupcake.SetCombinedSkin(_skin);
    cupcake.SetSlotsToSetupPose();
}

// Moves the nodes themselves, not copies, so the decorations under each cupcake travel with it.
void FiveCakeWindowController::HandlerBtnNext() {
    // The pieces on a cupcake sit under its holder: none of them may take a finger in the finish.
    std::vector<engine::Node*> cupcakes;
    // The nodes are gathered in the view's order, so index k below means the same cupcake here and
    // in the finish view's points.
    for (engine::SkeletonGraphic* cupcake : View->CakesAnim()) cupcakes.push_back(&cupcake->GetNode());
    _step.Dish().RunAll(cupcakes, [this](size_t k, engine::Node& cupcake) {
        // FinishCakeWindowController::OnShow later sets the position and scale the cupcake has
        // under its new parent.
        cupcake.SetParent(_finishCakeWindowView->CakesPoints()[k], true);
    });
}

}  // namespace MiniGames::Ui::MiniGames::Cake
