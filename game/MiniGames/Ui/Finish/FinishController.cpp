/*
 * Runs the finish window: the entrance animation leads into the idle loop, and a click on the
 * button closes the window, reports the finish and loads the menu. The click also advances a
 * finish counter kept in the key-value store, so the number goes on across sessions.
 */
#include "MiniGames/Ui/Finish/FinishController.h"

#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/core/Math.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"

namespace MiniGames::Ui::Finish {

using Tessel::EWindowLayer;
using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

namespace {
constexpr const char* kFinishMiniGames = "FinishMiniGames";
}

FinishController::FinishController(std::shared_ptr<FinishView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                                   std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                   std::shared_ptr<Service::IGameDataService> gameDataService,
                                   std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)), _analyticService(std::move(analyticService)),
      _gameDataService(std::move(gameDataService)), _soundService(std::move(soundService)) {}

void FinishController::Initialize() {
    // The number to report when the store has no counter yet.
    View->count = 1;
    _disposables += engine::OnClickAsObservable(*View->btnPlay).Subscribe([this] { HandlerMenuClick(); });
}

void FinishController::Dispose() {
    *_alive = false;
    // Drops the click subscription, whose handler captures this.
    _disposables.Clear();
}

void FinishController::OnShow() {
    auto entry = View->skeleton->PlayAnimation(FinishView::kEntranceAnimation, false);
    // With no track entry there is nothing to hook the idle animation to, so it is not started.
    if (!entry) return;
    std::weak_ptr<bool> alive = _alive;
    entry->onComplete = [this, alive] {
        // The callback may fire after Dispose or after the controller is gone. The weak pointer
        // covers the second case and the flag the first, and both are tested before View is
        // touched.
        if (alive.expired() || !*alive.lock()) return;
        View->skeleton->PlayAnimation(FinishView::kIdleAnimation, true);
    };
}

void FinishController::HandlerMenuClick() {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    Tessel::SignalExtensions::BackWindow(*_signalBus, EWindowLayer::Local);
    _analyticService->SendEventSafe(
        AnalyticConstants::ActionOneOption(_gameDataService->NameGame().Value(), "finish.game"));
    _analyticService->SendEventSafe(AnalyticConstants::FinishTypeMiniGame(_gameDataService->FinishGame().Value()));
    engine::SceneManager::LoadScene(kMenuScene);
    // Still uses View after the load was requested, so the view has to last until this handler
    // returns.
    GetCountPlayGame();
}

void FinishController::GetCountPlayGame() {
    auto& store = engine::KeyValueStore::Main();
    if (store.HasKey(kFinishMiniGames)) View->count = store.GetInt(kFinishMiniGames);
    // Reports before incrementing, so the store holds the number of the next finish: the first run
    // sends 1 and stores 2, the second sends 2 and stores 3.
    _analyticService->SendEventSafe(AnalyticConstants::FinishMiniGame(View->count));
    View->count = engine::IncrementSaturated(View->count);
    store.SetInt(kFinishMiniGames, View->count);
    store.Save();
}

}  // namespace MiniGames::Ui::Finish
