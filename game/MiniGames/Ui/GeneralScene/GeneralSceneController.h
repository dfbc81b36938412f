/*
 * Declares the controller that links the overlay's buttons to the confirmation panel and the scene
 * change. The container's roles drive it: Initialize subscribes to the buttons, Dispose ends those
 * subscriptions, and the three handlers run in between.
 */
#pragma once
// The overlay over every cooking step: home opens the confirmation panel, which closes again
// or leaves for the menu scene.
#include <memory>

#include "MiniGames/Ui/GeneralScene/GeneralSceneView.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::GeneralScene {

class GeneralSceneController : public Tessel::UiController<GeneralSceneView>,
                               public engine::di::IInitializable,
                               public engine::di::IDisposable {
public:
    // Passed to SceneManager::LoadScene as the scene's name, so it has to match that scene.
    static constexpr const char* kMenuScene = "Menu";

    GeneralSceneController(std::shared_ptr<GeneralSceneView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                           std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;
    void HomeBtn();
    void CloseWindow();
    void ReturnMenu();

private:
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    // Holds the three button subscriptions together so that Dispose can end them in one call.
    engine::SubscriptionSet _disposables;
};

}  // namespace MiniGames::Ui::GeneralScene
