#pragma once
// The cake's finish step: the cupcakes handed over by the decorating step snap onto their
// points, the animal cheers, and 4 s after the step is shown the shared finish window opens.
#include <memory>

#include "MiniGames/Ui/MiniGames/Cake/CakeFinish/FinishCakeWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Cake {

class FinishCakeWindowController : public Tessel::UiController<FinishCakeWindowView>,
                                   public engine::di::IDisposable {
public:
    static constexpr float kFinishDelaySeconds = 4;
    static constexpr float kFinishVolume = 0.7f;
    static constexpr float kCupcakeScale = 0.9f;

    FinishCakeWindowController(std::shared_ptr<FinishCakeWindowView> view,
                               std::shared_ptr<engine::di::SignalBus> signalBus,
                               std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Dispose() override { _disposable.Clear(); }

protected:
    void OnShow() override;

private:
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
    bool _shown = false;
};

}  // namespace MiniGames::Ui::MiniGames::Cake
