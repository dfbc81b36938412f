#pragma once
// Opens the splash window as soon as the splash scene starts.
#include <memory>

#include "MiniGames/Ui/Splash/SplashView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"

namespace MiniGames::Ui::Splash {

class SplashController : public Tessel::UiController<SplashView>, public engine::di::IInitializable {
public:
    SplashController(std::shared_ptr<SplashView> view, std::shared_ptr<engine::di::SignalBus> signalBus);
    void Initialize() override;

private:
    std::shared_ptr<engine::di::SignalBus> _signalBus;
};

}  // namespace MiniGames::Ui::Splash
