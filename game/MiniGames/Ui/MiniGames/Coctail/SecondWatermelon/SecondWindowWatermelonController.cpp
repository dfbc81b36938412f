/*
 * Runs a scoop-and-drop loop around one dragged spoon: Carry moves the spoon, zone contacts reach
 * TriggerEnter, and the spoon's load decides between Scoop and Drop. Both share one pattern: lock,
 * glide the spoon to a fixed spot, hide it, play one skeleton entry, then advance the counters and
 * unlock in that entry's completion. The state lives in the view, where isCheckAnim is the lock
 * and isWatermelon the load. Initialize has to run first, since it creates the Carry and
 * subscribes to the contacts.
 */
#include "MiniGames/Ui/MiniGames/Coctail/SecondWatermelon/SecondWindowWatermelonController.h"

#include <stdexcept>

#include "MiniGames/General/Gestures/DropZone.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using ::MiniGames::Coctail::ECocktailMiniGame;
using ::MiniGames::General::Gestures::Carry;
using ::MiniGames::General::Gestures::CarryConfig;
using ::MiniGames::General::Gestures::DropZone;
using Tools::Sounds::GameSounds;

// Members are initialised in the order the header declares them, so _hint can be made from _step.
// The view argument has already been moved into the base, hence the access through View.
SecondWindowWatermelonController::SecondWindowWatermelonController(
    std::shared_ptr<SecondWindowWatermelonView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kCocktailGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      // The melon-ball hint is not reported; it shows the spoon's next way.
      _hint(_step.Hint(CocktailHintOf(View->Hint(), false, [this] {
          // Scoop adds one to countTutorial and Drop takes it off again, so 0 means an empty spoon
          // that belongs at the melon and 1 a loaded one that belongs at the bowl.
          return View->countTutorial == 0 ? "IsSpoonWatermelon" : "IsSpoonBowl";
      }))) {}

void SecondWindowWatermelonController::Initialize() {
    View->SettingsScaleFactor();
    engine::Node& spoon = View->Spoon()->GetNode();
    // Carry gets the addresses of startPos and scaleFactor, not copies, so both fields must
    // outlive it.
    _spoon = std::make_unique<Carry>(CarryConfig{
        .element = View->Spoon(),
        .home = &View->startPos,
        .scaleFactor = &View->scaleFactor,
        .returnSeconds = kMoveSeconds,
        .pickedUp =
            [this, &spoon] {
                _step.Click();
                spoon.localScale = {1, 1, 1};  // the sway may have stopped mid-bounce
            },
    });
    // While a scoop or a drop plays the spoon is out of the child's hands.
    _disposable += _spoon->Wire({
        .follows = [this] { return !View->isCheckAnim; },
        .goesHome = [this] { return !View->isCheckAnim; },
    });
    // These names must match the ones TriggerEnter compares with.
    DropZone zones(spoon, {"Watermelon", "Bowl"});
    _disposable += zones.Wire([this](const engine::Contact2D& c) { TriggerEnter(c); }, [this] { View->isAction = false; });
    _hint.Subscribe(_disposable);
}

void SecondWindowWatermelonController::Dispose() { _disposable.Clear(); }

void SecondWindowWatermelonController::OnShow() {
    View->DestroyKnife();
    _selectMiniGamesCocktailService->BeginMiniGame(ECocktailMiniGame::MelonBalls);
}

void SecondWindowWatermelonController::SetSpoonCollider(bool on) {
    if (auto* c = View->Spoon()->GetNode().GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}

void SecondWindowWatermelonController::TriggerEnter(const engine::Contact2D& contact) {
    View->isAction = true;
    // Contacts during a scoop or drop are discarded, not queued.
    if (View->isCheckAnim) return;
    if (!View->isWatermelon && contact.otherName == "Watermelon") {
        Scoop();
        return;
    }
    if (View->isWatermelon && contact.otherName == "Bowl") Drop();
}

void SecondWindowWatermelonController::Scoop() {
    View->isCheckAnim = true;
    SetSpoonCollider(false);
    engine::Node& spoon = View->Spoon()->GetNode();
    // A tween still running on the spoon would compete with the glide below for its position.
    engine::Tweens::Kill(spoon);
    engine::Tweens::MoveAnchored(spoon, kScoopAt, kMoveSeconds).OnComplete([this] {
        engine::Node& s = View->Spoon()->GetNode();
        s.SetActive(false);
        engine::SkeletonGraphic* melon = View->WatermelonSkeleton();
        auto scoop = melon->PlayAnimation(View->countWatermelon, false);
        if (!scoop) return;
        // The counter moves two entries per ball: the first scoop plays entry 1, loops entry 2 as
        // the resting melon and leaves 3 for the next scoop.
        scoop->onComplete = [this, melon] {
            View->countTakeBall += 1;
            SendFruitStep(_step, *_selectMiniGamesCocktailService, "watermelon",
                          "take.ball." + std::to_string(View->countTakeBall));
            View->countTutorial += 1;
            View->countWatermelon += 1;
            melon->PlayAnimation(View->countWatermelon, true);
            View->countWatermelon += 1;
            // Set before the collider returns: the spoon still stands at the melon, and a renewed
            // contact there must not scoop again.
            View->isWatermelon = true;
            View->Spoon()->raycastTarget = true;
            View->Spoon()->GetNode().SetActive(true);
            View->Watermelon()->SetActive(true);
            // The lock opens before the collider is switched on, so a contact raised by that
            // switch is not thrown away.
            View->isCheckAnim = false;
            SetSpoonCollider(true);
        };
    });
}

void SecondWindowWatermelonController::Drop() {
    View->isCheckAnim = true;
    // With the raycast target off, the pointer cannot grab the spoon until the drop has finished.
    View->Spoon()->raycastTarget = false;
    SetSpoonCollider(false);
    engine::Node& spoon = View->Spoon()->GetNode();
    engine::Tweens::Kill(spoon);
    engine::Tweens::MoveAnchored(spoon, kDropAt, kMoveSeconds).OnComplete([this] {
        View->Spoon()->GetNode().SetActive(false);
        View->Watermelon()->SetActive(false);
        engine::SkeletonGraphic* bowl = View->WatermelonBowlSkeleton();
        auto drop = bowl->PlayAnimation(View->countWatermelonBowl, false);
        if (!drop) return;
        drop->onComplete = [this, bowl] {
            View->countWatermelonBowl += 1;
            View->countTutorial -= 1;
            View->countPutBall += 1;
            SendFruitStep(_step, *_selectMiniGamesCocktailService, "watermelon",
                          "put.ball.on.dish." + std::to_string(View->countPutBall));
            bowl->PlayAnimation(View->countWatermelonBowl, true);
            View->isWatermelon = false;
            View->countWatermelonBowl += 1;
            View->Spoon()->GetNode().SetActive(true);
            View->isCheckAnim = false;
            View->Spoon()->raycastTarget = true;
            SetSpoonCollider(true);
            // The counter starts at 1 and gains two per drop, so it reads 3, 5 and 7 after the
            // first, second and third ball; only 7 passes this test. _ended keeps the mini-game
            // from being completed twice.
            if (View->countWatermelonBowl <= 5 || _ended) return;
            // Three balls: the spoon stays usable, but nothing more happens.
            _ended = true;
            bool toBlender = CompleteMiniGame(*_selectMiniGamesCocktailService);
            LeaveMiniGame(_step, *_selectMiniGamesCocktailService, toBlender);
        };
    });
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
