/*
 * Binds the assembly template and checks it, throwing runtime_error when it does not fit. Each row
 * of buttons gets a parallel list of records, and the two picture lists for the main ingredient
 * are reduced to sprite names with the same six indices. The controller relies on these checks and
 * indexes the lists directly.
 */
#include "MiniGames/Ui/MiniGames/Burger/BurgerSix/SixBurgerView.h"

#include <stdexcept>

#include "MiniGames/Burger/IngredientBurgerView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Burger {

namespace {
constexpr size_t kMainIngredients = 6;

// Appends one record for each button, in button order, and insists that its sauce flag matches the
// row. An empty row is refused, so taking the front of either list is valid after this call.
void Records(const std::vector<engine::Button*>& buttons, std::vector<IngredientBurgerView*>& out, bool sauces,
             const std::string& view) {
    if (buttons.empty()) throw std::runtime_error("[" + view + "] has no buttons");
    for (engine::Button* b : buttons) {
        auto* record = b ? b->GetNode().GetComponent<IngredientBurgerView>() : nullptr;
        if (!record || record->IsSauce() != sauces)
            throw std::runtime_error("[" + view + "] a button lacks its record, or a sauce is among the ingredients");
        out.push_back(record);
    }
}

std::vector<std::string> Sprites(const std::vector<engine::Image*>& images) {
    std::vector<std::string> out;
    for (auto* image : images) {
        if (!image) throw std::runtime_error("[SixBurgerView] a picture of the main ingredient is no image");
        out.push_back(image->sprite);
    }
    // Exactly six in each list lets one ingredient index, 0 to 5, serve both the cooked picture
    // and the one put on the stack.
    if (out.size() != kMainIngredients) throw std::runtime_error("[SixBurgerView] six main-ingredient pictures needed");
    return out;
}
}  // namespace

void SixBurgerView::SettingsScaleFactor() { scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void SixBurgerView::BindElements() {
    ingredientBtn = List<engine::Button>("ingredientBtn");
    souceBtn = List<engine::Button>("souceBtn");
    Records(ingredientBtn, ingredientRecords, false, "SixBurgerView");
    Records(souceBtn, souceRecords, true, "SixBurgerView");
    // This runs after Records, which has made sure that the first button exists. The condition
    // assigns mainIcon: a child without an image sets it to null and the search goes on, the first
    // one with an image ends it, and null after the loop means none was found.
    for (auto& child : ingredientBtn.front()->GetNode().Children())
        if ((mainIcon = child->GetComponent<engine::Image>())) break;
    if (!mainIcon) throw std::runtime_error("[SixBurgerView] the main-ingredient button has no picture");
    downBun = &RequireNode("downBun");
    // The bun is kept as a node because it serves as the base of the stack and parent of the lid;
    // its image is just checked for here, and the controller looks it up again to switch off its
    // pointer hits.
    if (!downBun->GetComponent<engine::Image>()) throw std::runtime_error("[SixBurgerView] downBun is no image");
    upBun = Require<engine::Image>("upBun");
    emptyObj = &RequireNode("emptyObj");
    ingredientReady = Sprites(List<engine::Image>("ingredientReady"));
    ingredientPut = Sprites(List<engine::Image>("ingredientPut"));
    btnTutorial = Require<engine::Button>("btnTutorial");
    btnCloseTutorial = Require<engine::Button>("btnCloseTutorial");
    windowTutorial = &RequireNode("windowTutorial");
}

}  // namespace MiniGames::Ui::MiniGames::Burger
