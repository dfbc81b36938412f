/*
 * Collects the frying step's elements from the template once, at binding, and refuses a template
 * that does not fit by throwing runtime_error. The ingredient buttons, their records and the pan's
 * skin names are filled in one pass, so one index means the same ingredient in each of them, and
 * the cooked pictures are held to the same count of six.
 */
#include "MiniGames/Ui/MiniGames/Burger/BurgerFive/FiveBurgerView.h"

#include <stdexcept>

#include "MiniGames/Burger/IngredientBurgerView.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Burger {

namespace {
constexpr size_t kIngredients = 6;
}

void FiveBurgerView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void FiveBurgerView::BindElements() {
    ingredients = List<engine::Button>("ingredients");
    if (ingredients.size() != kIngredients)
        throw std::runtime_error("[FiveBurgerView] the strip needs six ingredients");
    for (engine::Button* button : ingredients) {
        // Null entries are tolerated by the lookup and rejected by the check below, so the lists
        // hold no gaps that would shift later indices.
        auto* record = button ? button->GetNode().GetComponent<::MiniGames::Burger::IngredientBurgerView>() : nullptr;
        if (!record) throw std::runtime_error("[FiveBurgerView] every ingredient needs a button and its record");
        records.push_back(record);
        nameSkins.push_back(record->Name());
    }
    scrollView = &RequireNode("scrollView");
    approveBtnIngredient = Require<engine::Button>("approveBtnIngredient");
    parts = General::FindFryingParts(GetNode());
    // The parts point at this view's own fields, so a later SettingsScaleFactor is seen through
    // copies returned by Parts(); the view must outlive those copies.
    parts.home = &startPos;
    parts.scaleFactor = &scaleFactor;
    panAnimations = parts.pan->animationNames;
    saltSkeleton = Require<engine::SkeletonGraphic>("saltSkeleton");
    saltAnimations = saltSkeleton->animationNames;
    // Code may use pan indices 0 to 6 and shaker indices 0 to 3 without checking again.
    if (panAnimations.size() < 7 || saltAnimations.size() < 4)
        throw std::runtime_error("[FiveBurgerView] the pan needs seven animations and the shaker four");
    saltGrains = Require<engine::ParticleEmitter>("saltGrains");
    saltOnPan = Require<engine::Image>("saltOnPan");
    for (auto* image : List<engine::Image>("ingredientReady")) {
        if (!image) throw std::runtime_error("[FiveBurgerView] a cooked picture is no image");
        ingredientReady.push_back(image->sprite);
    }
    if (ingredientReady.size() != kIngredients)
        throw std::runtime_error("[FiveBurgerView] six cooked pictures are needed");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnCloseTutorial = Require<engine::Button>("btnCloseTutorial");
    windowTutorial = &RequireNode("windowTutorial");
    animator = Require<engine::Animator>("animator");
}

}  // namespace MiniGames::Ui::MiniGames::Burger
