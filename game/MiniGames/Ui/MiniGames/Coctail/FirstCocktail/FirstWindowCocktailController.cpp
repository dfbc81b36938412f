/*
 * Lets the child drag two fruits into the jug and records them as the drink's first and second
 * fruit. Initialize gives each fruit a Carry for the drag and a DropZone that keeps its isAction
 * flag; letting go leads to Released, which checks the drop, and then to Place, which fills a
 * place. The view's states and its two place flags are shared by all these callbacks. isEmptyFirst
 * and isEmptySecond are true when the place is taken.
 */
#include "MiniGames/Ui/MiniGames/Coctail/FirstCocktail/FirstWindowCocktailController.h"

#include <stdexcept>

#include "MiniGames/Coctail/IngredientFruit/IngredientFruitCount.h"
#include "MiniGames/General/Gestures/DropZone.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using ::MiniGames::Coctail::IngredientFruit;
using ::MiniGames::Coctail::IngredientFruitCount;
using ::MiniGames::Coctail::IngredientFruitName;
using ::MiniGames::General::Gestures::Carry;
using ::MiniGames::General::Gestures::CarryConfig;
using ::MiniGames::General::Gestures::DropZone;
using Tools::Sounds::GameSounds;

namespace {
bool NeedsNoPreparing(IngredientFruit fruit) { return !::MiniGames::Coctail::RouteOf(fruit).needsPreparing; }
}  // namespace

// The hint is built from the view's elements, so the view must be bound by now, and _step has to
// be declared before _hint.
FirstWindowCocktailController::FirstWindowCocktailController(
    std::shared_ptr<FirstWindowCocktailView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<::MiniGames::Service::ISelectFruitService> selectFruitService,
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step{kCocktailGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
      _selectMiniGamesCocktailService(std::move(selectMiniGamesCocktailService)),
      _selectFruitService(std::move(selectFruitService)),
      _hint(_step.Hint(CocktailHintOf(View->Hint()))) {}

void FirstWindowCocktailController::Initialize() {
    _step.soundService->MusicPlay(GameSounds::GamePlayMusicFourth, true, 1.0f);
    _step.OpenNext("FirstCocktail");
    // Set before any Carry is wired, as each one reads the factor through a pointer to the view's
    // field.
    View->SettingsScaleFactor();
    const auto& fruits = View->Fruits();
    for (size_t i = 0; i < fruits.size(); ++i) {
        engine::Node& node = fruits[i]->GetNode();
        auto* image = node.GetComponent<engine::Image>();
        // Throwing instead of skipping keeps _carries in step with Fruits() and states, since
        // Place uses one index for all three.
        if (!image) throw std::runtime_error("[FirstWindowCocktailController] " + node.Name() + " has no image");
        // The Carry keeps a pointer to startPos in this element, so states must not be resized
        // after this point.
        auto& state = View->states[i];
        auto carry = std::make_unique<Carry>(CarryConfig{
            .element = image,
            .home = &state.startPos,
            .scaleFactor = &View->scaleFactor,
            .returnSeconds = kMoveSeconds,
            // Back home, a fruit may be taken again while a place is free.
            .staysInert = [this, i] { return View->states[i].placed || BothPlaced(); },
            .pickedUp =
                [this, &node] {
                    _step.Click();
                    node.localScale = {1, 1, 1};  // the sway may have stopped mid-bounce
                },
        });
        // For a fruit not yet placed, goesHome is the exact opposite of the test in Released: a
        // drop either flies back or takes a place. A third fruit held over the jug when both
        // places are full stops following and goes home.
        _disposable += carry->Wire({
            .follows = [this, i] { return !View->states[i].placed && !BothPlaced(); },
            .goesHome = [this, i] { return !View->states[i].placed && (!View->states[i].isAction || BothPlaced()); },
            .released = [this, i] { Released(i); },
        });
        // Only the jug is a place for a fruit: touching another fruit is no drop.
        DropZone jug(node, {FirstWindowCocktailView::kJug});
        _disposable += jug.Wire([this, i](const engine::Contact2D&) { View->states[i].isAction = true; },
                                [this, i] { View->states[i].isAction = false; });
        // The controller owns the Carry because its subscriptions outlast this loop pass, and the
        // unique_ptr keeps its address fixed while the vector grows.
        _carries.push_back(std::move(carry));
    }
    _hint.Subscribe(_disposable);
}

void FirstWindowCocktailController::Dispose() { _disposable.Clear(); }

bool FirstWindowCocktailController::BothPlaced() const { return View->isEmptyFirst && View->isEmptySecond; }

void FirstWindowCocktailController::Released(size_t fruit) {
    auto& state = View->states[fruit];
    // isAction is still true for a fruit resting in the jug, so `placed` is what stops it from
    // taking the second place as well.
    if (state.placed || !state.isAction || BothPlaced()) return;
    _step.Click();
    Place(fruit, !View->isEmptyFirst);
}

// Fills one place with the fruit. The flags are set before the 0.5 s move starts, so another drop
// during the move already sees the place as taken.
void FirstWindowCocktailController::Place(size_t fruit, bool first) {
    IngredientFruitCount& picked = *View->Fruits()[fruit];
    engine::Node& node = picked.GetNode();
    View->states[fruit].placed = true;
    std::string name(IngredientFruitName(picked.commonId));
    auto& routing = *_selectMiniGamesCocktailService;
    // The move to the place wins over any return still running.
    engine::Tweens::Kill(node);
    // Started after the Kill, which would otherwise end this tween too.
    engine::Tweens::Scale(node, kInJugScale, kMoveSeconds);
    if (first) {
        View->isEmptyFirst = true;
        engine::Tweens::MoveAnchored(node, View->Point1()->anchoredPosition, kMoveSeconds);
        _selectFruitService->SelectFirstFruit(name);
        _step.Send("choose.fruit.1", picked.nameFruitAnalytic);
        // A fruit that needs no preparing is marked clear at once, after it has been selected.
        if (NeedsNoPreparing(picked.commonId)) routing.CheckClearFirstFruit(true);
        return;
    }
    View->isEmptySecond = true;
    _selectFruitService->SelectSecondFruit(name);
    _step.Send("choose.fruit.2", picked.nameFruitAnalytic);
    if (NeedsNoPreparing(picked.commonId)) routing.CheckClearSecondFruit(true);
    // Both places are full: nothing else can be taken.
    for (size_t i = 0; i < _carries.size(); ++i)
        if (!View->states[i].placed) _carries[i]->SetTouchable(false);
    // Only the second fruit's move leads onward, so the preparation opens once. The place to
    // prepare is selected before the window opens.
    engine::Tweens::MoveAnchored(node, View->Point2()->anchoredPosition, kMoveSeconds).OnComplete([this] {
        _selectMiniGamesCocktailService->SelectPrepareFruit("prepare.fruit.1");
        _step.OpenNext("SecondClearFruitCocktail");
    });
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
