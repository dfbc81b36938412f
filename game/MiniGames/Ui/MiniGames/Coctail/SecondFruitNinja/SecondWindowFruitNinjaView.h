#pragma once
// The slicing game. Unlike most steps its game logic sits here: StartPlay puts a knife in play
// and starts the thrower, every cut splits the fruit into halves that fly apart along the cut,
// and reaching `scoreRequirement` cuts ends the game and, 3 s later, moves the drink on (to the
// second fruit's preparation, or to the blender after the second mini-game).
//
// Elements of the "SecondFruitNinja" template: fruitTemplates0..3 (IngredientFruitNinja: qiwi,
// pear, peach, banana), knife (the Knife template with its knifeTrail), spawner
// (IngredientSpawner), countText, fruitImg and spriteUiFruits0..3 (pictures of qiwi, peach,
// pear, banana for the counter), btnTutorial, btnTutorialClose, windowTutorial.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/ViewElements.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Text;
}

namespace MiniGames::Service {
class ISelectMiniGamesCocktailService;
}

namespace MiniGames::Coctail {
class IngredientFruitFront;
class IngredientFruitNinja;
class IngredientSpawner;
}  // namespace MiniGames::Coctail

namespace MiniGames::Ui::MiniGames::Coctail {

class SecondWindowFruitNinjaView : public Tessel::UiView, public engine::di::IPostInject {
public:
    static constexpr float kEndPauseSeconds = 3.0f;
    static constexpr float kHalvesSeconds = 1.5f;

    float cutThreshold = 1400;
    int scoreRequirement = 6;
    std::string nameFruit;

    // The knife's event is shared by every knife: a view that goes away, by any road, leaves it.
    ~SecondWindowFruitNinjaView() override;
    void PostInject(engine::di::Container& container) override;
    void OnDestroy() override;

    // Adds a fruit to the game (the routing does, before or after the window shows).
    void AddIngredient(::MiniGames::Coctail::IngredientFruitNinja* ingredientFruitNinja);
    void StartPlay();
    void CutIngredient(::MiniGames::Coctail::IngredientFruitFront& ingredientFront, engine::Vec2 direction,
                       float angle);
    void UpdateScore();
    // While the hint panel is open nothing is thrown and the knife is put away.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void Dispose() { _disposable.Clear(); }

    const std::vector<::MiniGames::Coctail::IngredientFruitNinja*>& Recipe() const { return recipe; }
    const std::vector<::MiniGames::Coctail::IngredientFruitNinja*>& FruitTemplates() const { return fruitTemplates; }
    ::MiniGames::Coctail::IngredientSpawner* Spawner() const { return spawner; }
    engine::Node* CurrentKnife() const { return _currentKnife.lock().get(); }
    engine::Text* CountText() const { return countText; }
    engine::Image* FruitImg() const { return fruitImg; }
    const CocktailHintElements& Hint() const { return hint; }
    int Count() const { return _count; }
    bool IsEndGame() const { return _isEndGame; }

protected:
    void BindElements() override;

private:
    void ShowCount();
    void RemoveCutHandler();

    std::vector<::MiniGames::Coctail::IngredientFruitNinja*> fruitTemplates;
    std::vector<::MiniGames::Coctail::IngredientFruitNinja*> recipe;
    engine::Node* knife = nullptr;
    engine::Node* playfield = nullptr;
    ::MiniGames::Coctail::IngredientSpawner* spawner = nullptr;
    engine::Text* countText = nullptr;
    engine::Image* fruitImg = nullptr;
    std::vector<std::string> spriteUiFruits;
    CocktailHintElements hint;

    std::weak_ptr<engine::Node> _currentKnife;
    engine::SubscriptionSet _disposable;
    int _count = 0;
    bool _isEndGame = false;
    bool _paused = false;
    int _cutHandler = 0;

    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> _selectMiniGamesCocktailService;
    ::MiniGames::General::StepServices _step;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail
