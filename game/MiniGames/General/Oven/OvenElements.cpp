/*
 * Collects the oven window's nodes and components from the template into one struct of plain
 * pointers, taking the names that differ between games from the row. Food ends up as a non-empty
 * list even when the game has a single piece, so the step can loop over it without a special case.
 */
#include "MiniGames/General/Oven/OvenElements.h"

#include <stdexcept>

#include "MiniGames/General/StepFlow/NextStep.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace MiniGames::General {

OvenElements OvenElements::Find(const engine::Node& root, const OvenFieldNames& names) {
    OvenElements e;
    e.btnOvenClick = RequireElement<engine::Button>(root, "btnOvenClick");
    e.arrow = RequireElement<engine::Slider>(root, "arrow");
    e.tray = RequireElement<engine::Image>(root, names.tray);
    e.doorSlider = RequireElement<engine::Slider>(root, "doorSlider");
    if (names.foodIsList) {
        // Pieces are numbered from 0 without gaps, and the first missing number ends the search:
        // with 0, 1 and 3 in the template, only two are collected.
        for (int i = 0;; ++i) {
            engine::Node* n = root.FindDescendant(std::string(names.food) + std::to_string(i));
            if (!n) break;
            e.food.push_back(RequireElement<engine::SkeletonGraphic>(root, n->Name()));
        }
    } else {
        e.food.push_back(RequireElement<engine::SkeletonGraphic>(root, names.food));
    }
    // Only the numbered search can leave the list empty; front() below needs at least one entry.
    if (e.food.empty())
        throw std::runtime_error("[UiView] " + root.Name() + " has no element '" + names.food + "0'");
    // The first piece's animation names stand for all the pieces.
    e.foodAnimations = e.food.front()->animationNames;
    e.pointForm = &RequireElement(root, "pointForm");
    e.btnOvenReady = RequireElement<engine::Button>(root, "btnOvenReady");
    e.windowRefresh = &RequireElement(root, "windowRefresh");
    e.btnRefresh = RequireElement<engine::Button>(root, "btnRefresh");
    if (engine::Node* n = root.FindDescendant("tryAgain")) e.tryAgain = n->GetComponent<engine::Text>();
    e.btnTutorial = RequireElement<engine::Button>(root, "btnTutorial");
    e.btnTutorialClose = RequireElement<engine::Button>(root, names.closeHint);
    e.windowTutorial = &RequireElement(root, "windowTutorial");
    e.bGSlider = RequireElement<engine::Image>(root, "bGSlider");
    return e;
}

}  // namespace MiniGames::General
