#pragma once
// The burger's frying step: a strip of six main ingredients to choose from, the stove with its
// pan and knob, the salt shaker, and the plate. Elements are found by node name in the
// "BurgerFive" template; the frying parts are the shared ones of General::FryingParts.
#include <string>
#include <vector>

#include "MiniGames/General/Frying/FryingPan.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Button;
class Image;
class Node;
class ParticleEmitter;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Burger {
class IngredientBurgerView;
}

namespace MiniGames::Ui::MiniGames::Burger {

class FiveBurgerView : public Tessel::UiView {
public:
    void SettingsScaleFactor();

    const std::vector<engine::Button*>& Ingredients() const { return ingredients; }
    const std::vector<::MiniGames::Burger::IngredientBurgerView*>& Records() const { return records; }
    engine::Node* ScrollView() const { return scrollView; }
    engine::Button* ApproveBtnIngredient() const { return approveBtnIngredient; }
    engine::Image* IngredientWrapper() const { return parts.holder; }
    engine::Image* Ingredient() const { return parts.food; }
    engine::SkeletonGraphic* PanSkeleton() const { return parts.pan; }
    const std::vector<std::string>& PanAnimations() const { return panAnimations; }
    // The pan's skin for ingredient 0..5: the ingredient's name.
    const std::vector<std::string>& NameSkins() const { return nameSkins; }
    engine::SkeletonGraphic* SaltSkeleton() const { return saltSkeleton; }
    const std::vector<std::string>& SaltAnimations() const { return saltAnimations; }
    engine::ParticleEmitter* SaltGrains() const { return saltGrains; }
    engine::Image* SaltOnPan() const { return saltOnPan; }
    engine::Button* BtnActivate() const { return parts.stove; }
    engine::Button* BtnDeactivate() const { return parts.knob; }
    // The cooked pictures: 0 cutlet, 1 steak, 2 fish cutlet, 3 fish, 4 egg, 5 bacon.
    const std::vector<std::string>& IngredientReady() const { return ingredientReady; }
    engine::Button* BtnTutorial() const { return btnTutorial; }
    engine::Button* CloseTutorial() const { return btnCloseTutorial; }
    engine::Node* WindowTutorial() const { return windowTutorial; }
    engine::Animator* Animator() const { return animator; }
    General::FryingParts Parts() { return parts; }

    float scaleFactor = 1;
    engine::Vec2 startPos;
    bool isAction = false;
    int countIngredient = 0;
    std::string nameIngredient;
    float countSalt = 0;
    bool isSound = false;
    bool isSaltTutorial = false;
    bool isSalt = false;
    int countTutorial = 0;

protected:
    void BindElements() override;

private:
    std::vector<engine::Button*> ingredients;
    std::vector<::MiniGames::Burger::IngredientBurgerView*> records;
    engine::Node* scrollView = nullptr;
    engine::Button* approveBtnIngredient = nullptr;
    General::FryingParts parts;
    std::vector<std::string> panAnimations;
    std::vector<std::string> nameSkins;
    engine::SkeletonGraphic* saltSkeleton = nullptr;
    std::vector<std::string> saltAnimations;
    engine::ParticleEmitter* saltGrains = nullptr;
    engine::Image* saltOnPan = nullptr;
    std::vector<std::string> ingredientReady;
    engine::Button* btnTutorial = nullptr;
    engine::Button* btnCloseTutorial = nullptr;
    engine::Node* windowTutorial = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace MiniGames::Ui::MiniGames::Burger
