#pragma once
// The parents' gate. Whoever guards an outward action fires SignalOpenParentsMathWindow; the
// gate opens on the Project layer with a fresh addition and calls the pending callback once:
// true for the button showing the answer, false for any other number, not at all for the cross.
#include <functional>
#include <memory>
#include <vector>

#include "Core/ParentsMath/IMathLock.h"
#include "MiniGames/Ui/ParentsMath/ParentMathView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::ParentsMath {

class ParentMathController : public Tessel::UiController<ParentMathView>,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
public:
    using Interfaces = engine::di::InterfaceList<Tessel::IUiController, engine::di::IInitializable,
                                                 engine::di::IDisposable>;

    ParentMathController(std::shared_ptr<ParentMathView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                         std::shared_ptr<Core::ParentsMath::IMathLock<int>> mathLock,
                         std::shared_ptr<Tools::Sounds::ISoundService> soundService);
    void Initialize() override;
    void Dispose() override;

protected:
    void OnShow() override;

private:
    void HandlerCrossClick();
    void HandlerOptionClick(size_t option);

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Core::ParentsMath::IMathLock<int>> _mathLock;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    std::function<void(bool)> _success;
    engine::di::SignalSubscription _signalSubscription;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace MiniGames::Ui::ParentsMath
