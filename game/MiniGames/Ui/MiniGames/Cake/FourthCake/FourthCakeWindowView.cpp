/*
 * Binds the creaming step's template by node name and checks it as it goes, throwing when a piece
 * it tests for is absent. Once BindElements has finished, one index k addresses a cupcake, its
 * trigger and its standing point alike, because the three lists have been held to the same length.
 */
#include "MiniGames/Ui/MiniGames/Cake/FourthCake/FourthCakeWindowView.h"

#include "MiniGames/Cake/DragIngredientCake.h"
#include "MiniGames/Systems/ICakePutSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace MiniGames::Ui::MiniGames::Cake {

void FourthCakeWindowView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void FourthCakeWindowView::BindElements() {
    creamsAnim = RequireList<engine::SkeletonGraphic>("creamsAnim");
    // Names come from the first bag alone, so the other bags must list squeeze and idle in the
    // same order.
    creamsAnimations = creamsAnim.front()->animationNames;
    if (creamsAnimations.size() < 2) throw std::runtime_error("[FourthCakeWindowView] a bag needs squeeze and idle");
    cupcakeAnim = RequireList<engine::SkeletonGraphic>("cupcakeAnim");
    if (cupcakeAnim.size() != size_t(Systems::ICakePutSystem::kCupcakes))
        throw std::runtime_error("[FourthCakeWindowView] needs four cupcakes");
    const auto& names = ::MiniGames::Cake::DragIngredientCake::CupcakeNames();
    for (size_t k = 0; k < cupcakeAnim.size(); ++k) {
        // The search starts at cupcake k's own node, so the trigger's name must match the
        // cupcake's place in the row.
        engine::Node* zone = cupcakeAnim[k]->GetNode().FindDescendant(names[k]);
        auto* box = zone ? zone->GetComponent<engine::BoxCollider2D>() : nullptr;
        if (!box) throw std::runtime_error("[FourthCakeWindowView] cupcakeAnim" + std::to_string(k) + " has no trigger " + names[k]);
        cupcakeColliders.push_back(box);
    }
    points = RequireNodes("points");
    if (points.size() != cupcakeAnim.size()) throw std::runtime_error("[FourthCakeWindowView] needs a point for each cupcake");
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnTutorialClose = Require<engine::Button>("btnTutorialClose");
    windowTutorial = &RequireNode("windowTutorial");
}

}  // namespace MiniGames::Ui::MiniGames::Cake
