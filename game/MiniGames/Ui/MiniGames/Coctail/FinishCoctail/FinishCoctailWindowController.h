/*
 * Declares a controller whose work happens in OnShow, using the drink, the bus and the sound
 * service it was given. It needs no Initialize, since it wires no buttons.
 */
#pragma once
// The finished cocktail cheers for 4 s, then the shared finish window opens above it.
#include <memory>

#include "MiniGames/Service/ISelectMiniGamesCocktailService.h"
#include "MiniGames/Ui/MiniGames/Coctail/FinishCoctail/FinishCoctailWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Coctail {

class FinishCoctailWindowController : public Tessel::UiController<FinishCoctailWindowView>,
                                      public engine::di::IDisposable {
public:
    static constexpr float kFinishDelaySeconds = 4.0f;

    FinishCoctailWindowController(
        std::shared_ptr<FinishCoctailWindowView> view,
        std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
        std::shared_ptr<engine::di::SignalBus> signalBus, std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    // Drops the cheer's subscription, which may still be pending if the scene goes away within the
    // 4 s.
    void Dispose() override { _disposable.Clear(); }

protected:
    void OnShow() override;

private:
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> _selectMiniGamesCocktailService;
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    // Declared after the services, so it is destroyed before them.
    engine::SubscriptionSet _disposable;
    // Set at the first show and never reset, so one controller starts one cheer at most.
    bool _shown = false;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
