/*
 * Plays the slicing round. BindElements and PostInject supply elements and services, AddIngredient
 * sets the fruit, and StartPlay hooks CutIngredient to the static knife event and puts a fresh
 * knife in play. An accepted cut replaces the fruit with two pushed halves and ends in
 * UpdateScore, which at the required score stops the round, reports it to the service and leaves
 * after a pause. The cut handler, _isEndGame and recipe together decide whether cuts count, so the
 * end of a round changes all three.
 */
#include "MiniGames/Ui/MiniGames/Coctail/SecondFruitNinja/SecondWindowFruitNinjaView.h"

#include <cmath>
#include <stdexcept>

#include "MiniGames/Coctail/FruitNinja/IngredientFruitFront.h"
#include "MiniGames/Coctail/FruitNinja/IngredientFruitNinja.h"
#include "MiniGames/Coctail/FruitNinja/IngredientSpawner.h"
#include "MiniGames/Coctail/FruitNinja/Knife.h"
#include "MiniGames/Service/ISelectMiniGamesCocktailService.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MiniGames::Ui::MiniGames::Coctail {

using ::MiniGames::Coctail::ECutSet;
using ::MiniGames::Coctail::IngredientFruitFront;
using ::MiniGames::Coctail::IngredientFruitNinja;
using ::MiniGames::Coctail::IngredientSpawner;
using ::MiniGames::Coctail::Knife;
using Tools::Sounds::GameSounds;

namespace {
constexpr float kPushK = 1.1f;
// World units per unit of the push rule: a swipe's vector is measured in these.
constexpr float kPushUnit = 250.0f;

// Turns a local direction into a world one of length 1, so scaled nodes get the same push. A
// vector of almost no length gives zero instead of a division by zero.
engine::Vec2 Axis(const engine::Node& node, engine::Vec2 local) {
    engine::Vec2 v = node.LocalToWorld().ApplyVector(local);
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.00001f ? v / length : engine::Vec2{};
}
}  // namespace

void SecondWindowFruitNinjaView::BindElements() {
    for (int i = 0;; ++i) {
        engine::Node* node = Element("fruitTemplates" + std::to_string(i));
        if (!node) break;
        auto* fruit = node->GetComponent<IngredientFruitNinja>();
        if (!fruit) throw std::runtime_error("[SecondWindowFruitNinjaView] " + node->Name() + " is no IngredientFruitNinja");
        fruitTemplates.push_back(fruit);
    }
    if (fruitTemplates.size() != 4) throw std::runtime_error("[SecondWindowFruitNinjaView] needs fruitTemplates0..3");
    knife = &RequireNode("knife");
    playfield = &RequireNode("playfield");
    spawner = Require<IngredientSpawner>("spawner");
    countText = Require<engine::Text>("countText");
    fruitImg = Require<engine::Image>("fruitImg");
    // Empty entries are skipped, which would shift the sprite order that AddIngredient indexes, so
    // any size but four is an error.
    for (engine::Image* image : List<engine::Image>("spriteUiFruits"))
        if (image) spriteUiFruits.push_back(image->sprite);
    if (spriteUiFruits.size() != 4) throw std::runtime_error("[SecondWindowFruitNinjaView] needs spriteUiFruits0..3");
    hint = CocktailHintElements::Of(GetNode());
    ShowCount();
}

void SecondWindowFruitNinjaView::PostInject(engine::di::Container& container) {
    _selectMiniGamesCocktailService = container.Resolve<::MiniGames::Service::ISelectMiniGamesCocktailService>();
    _step = {kCocktailGame, container.Resolve<engine::di::SignalBus>(),
             container.Resolve<Tools::Analytic::IAnalyticService>(), container.Resolve<Tools::Sounds::ISoundService>()};
}

SecondWindowFruitNinjaView::~SecondWindowFruitNinjaView() { RemoveCutHandler(); }

void SecondWindowFruitNinjaView::OnDestroy() {
    RemoveCutHandler();
    Dispose();
}

// The id 0 stands for no handler, so a second call does nothing. The event is static and outlives
// the view, hence the calls from the destructor and OnDestroy.
void SecondWindowFruitNinjaView::RemoveCutHandler() {
    if (_cutHandler) Knife::onIngredientCut.Remove(_cutHandler);
    _cutHandler = 0;
}

void SecondWindowFruitNinjaView::AddIngredient(IngredientFruitNinja* ingredientFruitNinja) {
    if (!ingredientFruitNinja) return;
    recipe.push_back(ingredientFruitNinja);
    nameFruit = recipe.front()->nameAnalytic;
    // The index must match the order of spriteUiFruits: "pear" gives 2 and takes the third sprite.
    // An unlisted name gives -1 and the old picture stays.
    int index = nameFruit == "kiwi" ? 0 : nameFruit == "peach" ? 1 : nameFruit == "pear" ? 2 : nameFruit == "banana" ? 3 : -1;
    if (index < 0) return;
    fruitImg->sprite = spriteUiFruits[size_t(index)];
    fruitImg->SetNativeSize();
}

void SecondWindowFruitNinjaView::StartPlay() {
    // A new round starts with the hint put away.
    _paused = false;
    hint.windowTutorial->SetActive(false);
    // Adding without removing would lose the earlier id and leave a handler that can no longer be
    // taken off.
    RemoveCutHandler();
    _cutHandler = Knife::onIngredientCut.Add(
        [this](IngredientFruitFront& front, engine::Vec2 direction, float angle) { CutIngredient(front, direction, angle); });
    // Set on the template before it is cloned, so that the copy in play can carry the threshold.
    if (auto* blade = knife->GetComponent<Knife>()) blade->cutThreshold = cutThreshold;
    // One knife in play, however often the window is shown.
    if (auto old = _currentKnife.lock()) old->Destroy();
    engine::NodePtr copy = knife->Clone();
    copy->SetName("knifeInPlay");
    copy->SetTag("Knife");
    playfield->AddChild(copy);
    copy->SetActive(true);
    copy->SetWorldPosition({0, 0});
    _currentKnife = copy;
    spawner->StartSpawning();
}

void SecondWindowFruitNinjaView::CutIngredient(IngredientFruitFront& ingredientFront, engine::Vec2 direction,
                                               float angle) {
    if (_isEndGame || recipe.empty()) return;
    engine::Node& fruit = ingredientFront.GetNode();
    // A fruit already cut may be reported again; it must not score twice.
    if (fruit.IsDestroyed()) return;
    _step.soundService->GameEffectPlay(GameSounds::Katana, false, 0.7f);
    float torque1 = engine::Random::Range(0.2f, 0.5f);
    float torque2 = engine::Random::Range(-0.5f, -0.2f);
    // The push keeps the swipe's direction but grows with the square of its length: 250 units give
    // 1, 500 units give 2 * 2 = 4.
    engine::Vec2 d = direction / kPushUnit;
    engine::Vec2 push = d * std::sqrt(d.x * d.x + d.y * d.y);

    IngredientFruitNinja* model = recipe.front();
    engine::NodePtr copy = model->GetNode().Clone();
    copy->SetName(model->GetNode().Name() + "Cut");
    spawner->GetNode().AddChild(copy);
    copy->SetActive(true);
    if (engine::Node* front = copy->FindChild("front")) front->SetActive(false);
    copy->localEulerAngles = fruit.localEulerAngles;
    copy->SetWorldPosition(fruit.WorldPosition());
    ECutSet set = IngredientFruitNinja::CutSetFor(angle);
    auto* cut = copy->GetComponent<IngredientFruitNinja>();
    cut->CutSetNode(set).SetActive(true);
    ::MiniGames::Coctail::IngredientPieces pieces = cut->Pieces(set);
    engine::Node& p1 = *pieces.piece1;
    engine::Node& p2 = *pieces.piece2;
    engine::Vec2 right1 = Axis(p1, {1, 0}), up1 = Axis(p1, {0, 1});
    engine::Vec2 right2 = Axis(p2, {1, 0}), up2 = Axis(p2, {0, 1});
    engine::Vec2 push1, push2;
    // Each case adds a push to the shared one so that the halves part. For Angle1500 with a push
    // of (1, 0) and upright pieces, push1 is (1, 1.1) and push2 is (1, -1.1).
    switch (set) {
        case ECutSet::Angle1200:
            push1 = push + right1 * kPushK;
            push2 = push - right2 * kPushK;
            break;
        case ECutSet::Angle1430:
            push1 = push + (up1 - right1) * kPushK;
            push2 = push + (right1 - up2) * kPushK;
            break;
        case ECutSet::Angle1500:
            push1 = push + up1 * kPushK;
            push2 = push - up2 * kPushK;
            break;
        case ECutSet::Angle1630:
            push1 = push + (right1 + up1) * kPushK;
            push2 = push + (up2 * -1.0f - right2) * kPushK;
            break;
    }
    if (auto* body1 = p1.GetComponent<engine::Rigidbody2D>()) {
        // Goes back to world units and scales by mass, so light and heavy pieces gain the same
        // speed: (1, 1.1) becomes (250, 275) per unit of mass. Torque goes with length squared, so
        // it takes the unit twice.
        body1->AddImpulse(push1 * kPushUnit * body1->Mass());
        body1->AddTorque(torque1 * kPushUnit * kPushUnit * body1->Mass());
    }
    if (auto* body2 = p2.GetComponent<engine::Rigidbody2D>()) {
        body2->AddForce(push2 * kPushUnit * body2->Mass());
        body2->AddTorque(torque2 * kPushUnit * kPushUnit * body2->Mass());
    }
    fruit.Destroy();
    copy->Destroy(kHalvesSeconds);
    UpdateScore();
}

void SecondWindowFruitNinjaView::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    if (auto blade = _currentKnife.lock()) {
        blade->SetActive(!paused);
        // Drops the stroke so that a swipe begun before the pause is not joined to one after it.
        if (auto* k = blade->GetComponent<Knife>()) k->ForgetStroke();
    }
    // Resuming starts the spawner only for a round still open; after the last cut the recipe is
    // empty, and closing the hint spawns nothing.
    if (paused)
        spawner->StopSpawning();
    else if (!_isEndGame && !recipe.empty())
        spawner->StartSpawning();
}

void SecondWindowFruitNinjaView::ShowCount() {
    countText->text = std::to_string(_count) + "/" + std::to_string(scoreRequirement);
}

void SecondWindowFruitNinjaView::UpdateScore() {
    _count += 1;
    ShowCount();
    if (_count < scoreRequirement) return;
    _isEndGame = true;
    RemoveCutHandler();
    // nameFruit is kept apart from the recipe, so the event sent after the pause can still name
    // the fruit.
    recipe.clear();
    if (auto blade = _currentKnife.lock()) blade->Destroy();
    _currentKnife.reset();
    spawner->StopSpawning();
    spawner->ClearSpawner();
    bool secondEnded = CompleteMiniGame(*_selectMiniGamesCocktailService);
    _disposable += engine::Reactive::Timer(kEndPauseSeconds).Subscribe([this, secondEnded] {
        auto& s = *_selectMiniGamesCocktailService;
        // The full count stays on screen during the pause and drops to 0 only now, ready for the
        // next fruit.
        _count = 0;
        ShowCount();
        // After the second mini-game the round stays over.
        if (!secondEnded) _isEndGame = false;
        SendFruitStep(_step, s, nameFruit, "fruit.ninja.complete");
        LeaveMiniGame(_step, s, secondEnded);
    });
}

}  // namespace MiniGames::Ui::MiniGames::Coctail
