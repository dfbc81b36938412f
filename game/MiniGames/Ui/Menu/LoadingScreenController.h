#pragma once
// Each time the loading screen shows, the next completion of its animation replaces it with
// the carousel.
#include <memory>

#include "MiniGames/Ui/Menu/LoadingScreenView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"

namespace MiniGames::Ui::Menu {

class LoadingScreenController : public Tessel::UiController<LoadingScreenView>, public engine::di::IDisposable {
public:
    LoadingScreenController(std::shared_ptr<LoadingScreenView> view, std::shared_ptr<engine::di::SignalBus> signalBus);

    void Dispose() override;
    void LoadMenuScene();

protected:
    void OnShow() override;

private:
    void StopWaiting();

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    int _completionListener = 0;
};

}  // namespace MiniGames::Ui::Menu
