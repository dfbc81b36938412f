#pragma once
// Decorating: the plates put their pieces on the cupcakes themselves (DragIngredientCake); the
// step dresses the cupcakes in their forms and creams and, on next, hands the four of them,
// decorations and all, to the cake's finish window.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/StepFlow/HandOverStep.h"
#include "MiniGames/Systems/ICakePutSystem.h"
#include "MiniGames/Ui/MiniGames/Cake/FiveCake/FiveCakeWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Cake {

class FinishCakeWindowView;

class FiveCakeWindowController : public Tessel::UiController<FiveCakeWindowView>,
                                 public engine::di::IInitializable,
                                 public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.cake";

    FiveCakeWindowController(std::shared_ptr<FiveCakeWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                             std::shared_ptr<Systems::ICakePutSystem> cakePutSystem,
                             std::shared_ptr<FinishCakeWindowView> finishCakeWindowView,
                             std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                             std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override { _step.Dispose(); }

    // Cupcake index `value` wears the form and the cream.
    void SetSkinCakes(int value, const std::string& nameSkinCake, const std::string& nameSkinCream);
    void HandlerBtnNext();

protected:
    void OnShow() override;

private:
    General::HandOverStep _step;
    std::shared_ptr<Systems::ICakePutSystem> _cakePutSystem;
    std::shared_ptr<FinishCakeWindowView> _finishCakeWindowView;
    std::vector<std::string> _skin;
};

}  // namespace MiniGames::Ui::MiniGames::Cake
