#pragma once
// The main menu: play leads to the loading screen after the press animation; the parents
// button spins and then asks the parents' gate before the settings open.
#include <memory>

#include "MiniGames/Ui/Menu/MenuView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::Menu {

class MenuController : public Tessel::UiController<MenuView>,
                       public engine::di::IInitializable,
                       public engine::di::IDisposable {
public:
    static constexpr float kParentsSpinSeconds = 0.5f;

    MenuController(std::shared_ptr<MenuView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                   std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                   std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;
    void BtnPlay();
    void BtnParents();

protected:
    void OnShow() override;

private:
    void SetButtonsInteractable(bool value);

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposables;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace MiniGames::Ui::Menu
