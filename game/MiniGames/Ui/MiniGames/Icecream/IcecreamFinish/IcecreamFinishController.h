#pragma once
// The ice cream's finish step: the decorated ice cream stands shrunk in the middle, the animal
// cheers, and 4 s after the step is shown the shared finish window opens above it.
#include <memory>

#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFinish/IcecreamFinishView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamFinishController : public Tessel::UiController<IcecreamFinishView>,
                                 public engine::di::IInitializable,
                                 public engine::di::IDisposable {
public:
    static constexpr float kFinishDelaySeconds = 4;
    static constexpr float kIcecreamScale = 0.7f;

    IcecreamFinishController(std::shared_ptr<IcecreamFinishView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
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

}  // namespace MiniGames::Ui::MiniGames::Icecream
