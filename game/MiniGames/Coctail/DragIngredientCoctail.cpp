/*
 * Turns a decoration dropped on the cup into a change of the drink's stored choice and of the
 * cup's skin. Setup finds and checks the node's parts and must come first, because PostInject
 * copies them into the tray's config. After that TrayItem runs the gesture and calls the drop
 * handler, which passes the item's skin to SetSkinAddition; that writes to the cocktail service
 * and redraws the cup from it.
 */
#include "MiniGames/Coctail/DragIngredientCoctail.h"

#include <stdexcept>

#include "MiniGames/Coctail/GetNameSkinCoctail.h"
#include "MiniGames/Ui/MiniGames/Coctail/CocktailCupSkin.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"

namespace MiniGames::Coctail {

using ::MiniGames::General::Gestures::TrayItem;
using ::MiniGames::General::Gestures::TrayItemConfig;
using ::MiniGames::Ui::MiniGames::Coctail::CocktailCupSkin;

namespace {
constexpr const char* kNameGame = "start.game.beverage";
}

void DragIngredientCoctail::Setup(engine::Node* dragSlotNode, engine::SkeletonGraphic* cup) {
    engine::Node& node = GetNode();
    itemWrapper = node.GetComponent<engine::Image>();
    if (!itemWrapper) throw std::runtime_error("[DragIngredientCoctail] " + node.Name() + " has no image");
    // The drop handler dereferences this component without a check, so its absence has to stop the
    // setup here.
    if (!node.GetComponent<GetNameSkinCoctail>())
        throw std::runtime_error("[DragIngredientCoctail] " + node.Name() + " has no GetNameSkinCoctail");
    if (!node.GetComponent<engine::Collider2D>())
        throw std::runtime_error("[DragIngredientCoctail] " + node.Name() + " has no collider");
    itemTemplates = TrayItem::Pictures(node, "itemTemplates");
    nameFruit = node.Tag();
    dragSlot = dragSlotNode;
    skeletonCap = cup;
}

void DragIngredientCoctail::PostInject(engine::di::Container& container) {
    _selectMiniGamesCocktailService = container.Resolve<::MiniGames::Service::ISelectMiniGamesCocktailService>();
    _analyticService = container.Resolve<Tools::Analytic::IAnalyticService>();
    _soundService = container.Resolve<Tools::Sounds::ISoundService>();
    // Only the cup takes a decoration: the tray's own items are no drop. What stays on the cup
    // is the skin; the copy was only a picture under the finger.
    _tray = std::make_unique<TrayItem>(TrayItemConfig{
        .wrapper = itemWrapper,
        .pictures = itemTemplates,
        .dragSlot = dragSlot,
        .zones = {kCap},
        .dropped =
            [this](const engine::NodePtr&) {
                _soundService->BtnEffectPlay(Tools::Sounds::GameSounds::BtnClick, false, 1.0f);
                const auto& item = *GetNode().GetComponent<GetNameSkinCoctail>();
                SetSkinAddition(item.NameSkin(), item);
                return false;
            },
    });
    _disposable += _tray->Wire();
}

// Both can be asked before PostInject has built the tray; the answers are then no copy and not
// over.
engine::Node* DragIngredientCoctail::Obj() const { return _tray ? _tray->Copy() : nullptr; }
bool DragIngredientCoctail::IsTrigger() const { return _tray && _tray->IsOver(); }

// A kind the item does not have stays as stored, so an addition chosen earlier survives a later
// item with only isTubules. An item with both flags sets both; one with neither changes no choice,
// though the cup is still redrawn and the event can still be sent.
void DragIngredientCoctail::SetSkinAddition(const std::string& value, const GetNameSkinCoctail& item) {
    auto& drink = *_selectMiniGamesCocktailService;
    if (item.isAddition) {
        drink.SetAddition(true);
        drink.SetAdditionName(value);
    }
    if (item.isTubules) {
        drink.SetTubules(true);
        drink.SetTubulesName(value);
    }
    // Has to follow the writes above, since the decorated skin is worked out from the service.
    if (skeletonCap) CocktailCupSkin::Show(*skeletonCap, CocktailCupSkin::Decorated(drink));
    if (isSend) return;
    isSend = true;
    _analyticService->SendEventSafe(
        Tools::Analytic::AnalyticConstants::ActionTwoOption(kNameGame, "choose.decorations", nameFruit));
}

void DragIngredientCoctail::Dispose() { _disposable.Clear(); }

}  // namespace MiniGames::Coctail
