/*
 * Turns clicks on the overlay's three buttons into handlers that play the click sound and then
 * show the confirmation panel, hide it or load the menu scene. Whether the panel is open is held
 * by its node's active flag, so no copy of that state is kept here. Initialize makes the
 * subscriptions and Dispose drops them.
 */
#include "MiniGames/Ui/GeneralScene/GeneralSceneController.h"

#include "engine/reactive/UiStreams.h"
#include "engine/scene/SceneManager.h"

namespace MiniGames::Ui::GeneralScene {

using Tools::Sounds::GameSounds;

GeneralSceneController::GeneralSceneController(std::shared_ptr<GeneralSceneView> view,
                                               std::shared_ptr<engine::di::SignalBus> signalBus,
                                               std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _soundService(std::move(soundService)) {}

void GeneralSceneController::Initialize() {
    _disposables += engine::OnClickAsObservable(*View->homeButton).Subscribe([this] { HomeBtn(); });
    _disposables += engine::OnClickAsObservable(*View->closeBtn).Subscribe([this] { CloseWindow(); });
    _disposables += engine::OnClickAsObservable(*View->returnBtn).Subscribe([this] { ReturnMenu(); });
}

// The click callbacks capture this, so they must be cleared before the controller goes away.
void GeneralSceneController::Dispose() { _disposables.Clear(); }

void GeneralSceneController::HomeBtn() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    View->windowReturn->SetActive(true);
}

void GeneralSceneController::CloseWindow() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    View->windowReturn->SetActive(false);
}

void GeneralSceneController::ReturnMenu() {
    // Leaving needs two taps: home shows the panel, and its return button ends up here.
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    engine::SceneManager::LoadScene(kMenuScene);
}

}  // namespace MiniGames::Ui::GeneralScene
