#pragma once
// The pizza's finish step: the animal cheers, and 4 s after the step is shown the shared
// finish window opens above it.
#include <memory>

#include "MiniGames/Ui/MiniGames/Pizza/FinishPizza/FinishPizzaView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Pizza {

class FinishPizzaController : public Tessel::UiController<FinishPizzaView>,
                              public engine::di::IInitializable,
                              public engine::di::IDisposable {
public:
    static constexpr float kFinishDelaySeconds = 4;

    FinishPizzaController(std::shared_ptr<FinishPizzaView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                          std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override {}
    void Dispose() override { _disposable.Clear(); }

protected:
    void OnShow() override;

private:
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
    bool _shown = false;
};

}  // namespace MiniGames::Ui::MiniGames::Pizza
