/*
 * Declares the controller of a progress screen that closes itself. Showing it picks the handle's
 * picture from the selected game's flags and starts the fill, whose completion asks the signal bus
 * to go back one window.
 */
#pragma once
// Fills the progress bar in 1.5 s, then goes back to the oven step under it.
#include <memory>

#include "MiniGames/Service/ISelectMiniGamesService.h"
#include "MiniGames/Ui/LoadingRefreshScreen/LoadingRefreshScreenView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/motion/Tween.h"

namespace MiniGames::Ui::LoadingRefreshScreen {

class LoadingRefreshScreenController : public Tessel::UiController<LoadingRefreshScreenView>,
                                       public engine::di::IDisposable {
public:
    // This is also how long the screen stays up, since the end of the fill closes it.
    static constexpr float kFillSeconds = 1.5f;
    // The fill's target in slider units; it has to equal the top of the slider's range.
    static constexpr float kFull = 100;

    LoadingRefreshScreenController(std::shared_ptr<LoadingRefreshScreenView> view,
                                   std::shared_ptr<engine::di::SignalBus> signalBus,
                                   std::shared_ptr<Service::ISelectMiniGamesService> selectMiniGamesService);

    void Dispose() override;

protected:
    void OnShow() override;

private:
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Service::ISelectMiniGamesService> _selectMiniGamesService;
    // Kept as a member so that a new showing or Dispose can stop a fill still under way.
    engine::Tween _fill;
};

}  // namespace MiniGames::Ui::LoadingRefreshScreen
