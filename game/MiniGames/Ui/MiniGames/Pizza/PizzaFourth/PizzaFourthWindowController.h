#pragma once
// Toppings: the tray items do the dragging themselves; this shows the poured sauce on the pizza
// and, on next, hands the pizza with everything on it to the oven.
#include <memory>

#include "MiniGames/General/StepFlow/HandOverStep.h"
#include "MiniGames/Ui/MiniGames/Pizza/PizzaFourth/PizzaFourthWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::Ui::MiniGames::Pizza {

class BakerPizzaView;
class PizzaThirdWindowView;

class PizzaFourthWindowController : public Tessel::UiController<PizzaFourthWindowView>,
                                    public engine::di::IInitializable,
                                    public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.pizza";

    PizzaFourthWindowController(std::shared_ptr<PizzaFourthWindowView> view,
                                std::shared_ptr<engine::di::SignalBus> signalBus,
                                std::shared_ptr<BakerPizzaView> bakerPizzaView,
                                std::shared_ptr<PizzaThirdWindowView> pizzaThirdWindowView,
                                std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void BakerNext();
    void HandlerBtnTutorialClick();
    void HandlerBtnTutorialCloseClick();

protected:
    void OnShow() override;

private:
    General::HandOverStep _step;
    std::shared_ptr<BakerPizzaView> _bakerPizzaView;
    std::shared_ptr<PizzaThirdWindowView> _pizzaThirdWindowView;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
