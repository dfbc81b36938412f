/*
 * Lets a decoration be carried from its plate to a cupcake, with a TrayItem running the touch, the
 * copy and the drop. Setup must run before PostInject, which copies the picture, the templates,
 * the drag slot and the plate names into the tray's config. From then on trigger contacts on this
 * node go through Over, which keeps overlap counts and publishes a flag per cupcake in the cake
 * put system. Dropped reads those flags back to choose the holder.
 */
#include "MiniGames/Cake/DragIngredientCake.h"

#include <algorithm>
#include <stdexcept>

#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace MiniGames::Cake {

using General::Gestures::TrayItem;
using General::Gestures::TrayItemConfig;
using Tools::Sounds::GameSounds;

// The position in this list is the key for the rest: index 0 is cupcake 1, _over[0] and
// cakeSlots[0]. Its length has to agree with kCupcakes, the size of _over.
const std::vector<std::string>& DragIngredientCake::CupcakeNames() {
    static const std::vector<std::string> names = {"First", "Second", "Third", "Fourth"};
    return names;
}

void DragIngredientCake::Setup(engine::Node* dragSlotNode, std::vector<engine::Node*> holders,
                               std::vector<std::string> plates) {
    engine::Node& node = GetNode();
    itemWrapper = node.GetComponent<engine::Image>();
    if (!itemWrapper) throw std::runtime_error("[DragIngredientCake] " + node.Name() + " has no image");
    if (!node.GetComponent<engine::Collider2D>())
        throw std::runtime_error("[DragIngredientCake] " + node.Name() + " has no collider");
    pieceTemplates = TrayItem::Pictures(node, "pieceTemplates");
    // Dropped indexes this list with the cupcake number less one, so a short list is refused here
    // instead of being read past its end.
    if (holders.size() != CupcakeNames().size())
        throw std::runtime_error("[DragIngredientCake] " + node.Name() + " needs a holder on each of the four cupcakes");
    name = node.Tag();
    dragSlot = dragSlotNode;
    cakeSlots = std::move(holders);
    otherPlates.clear();
    // The same full list can be handed to each source: its own node name is left out, so its own
    // plate is not a drop zone.
    for (auto& plate : plates)
        if (plate != node.Name()) otherPlates.push_back(plate);
}

void DragIngredientCake::PostInject(engine::di::Container& container) {
    _cakePutSystem = container.Resolve<Systems::ICakePutSystem>();
    _analyticService = container.Resolve<Tools::Analytic::IAnalyticService>();
    _soundService = container.Resolve<Tools::Sounds::ISoundService>();
    std::vector<std::string> zones = CupcakeNames();
    zones.insert(zones.end(), otherPlates.begin(), otherPlates.end());
    _tray = std::make_unique<TrayItem>(TrayItemConfig{
        .wrapper = itemWrapper,
        .pictures = pieceTemplates,
        .dragSlot = dragSlot,
        .zones = zones,
        .copySuffix = "Piece",
        .made =
            [](engine::Node& piece) {
                // One factor for all three axes keeps the proportions; it replaces the scale the
                // piece had before.
                float s = engine::Random::Range(0.9f, 1.0f);
                piece.localScale = {s, s, s};
            },
        .dropped = [this](const engine::NodePtr& piece) { return Dropped(piece); },
    });
    _disposable += _tray->Wire();
    engine::Node& node = GetNode();
    _disposable += engine::OnTrigger(node, engine::TriggerPhase::Enter,
                                     [this](const engine::Contact2D& c) { Over(c.otherName, +1); });
    _disposable += engine::OnTrigger(node, engine::TriggerPhase::Exit,
                                     [this](const engine::Contact2D& c) { Over(c.otherName, -1); });
}

void DragIngredientCake::Over(const std::string& zone, int change) {
    const auto& names = CupcakeNames();
    for (size_t k = 0; k < names.size(); ++k) {
        if (names[k] != zone) continue;
        bool was = _over[k] > 0;
        // Two enters and one exit leave 1, so the flag stays up; only a change between zero and
        // above zero is published. An exit with no enter before it is held at 0, because from -1
        // the next enter would only reach 0 and be missed.
        _over[k] = std::max(0, _over[k] + change);
        if (was != (_over[k] > 0)) _cakePutSystem->CreamOnCake(int(k) + 1, _over[k] > 0);
    }
}

bool DragIngredientCake::Dropped(const engine::NodePtr& piece) {
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    // Over several cupcakes the last of them takes it; over another plate it stays with this one.
    engine::Node* holder = nullptr;
    for (int n = 1; n <= Systems::ICakePutSystem::kCupcakes; ++n)
        if (_cakePutSystem->OnCakeCream(n).Value()) holder = cakeSlots[size_t(n - 1)];
    if (!holder) return true;
    if (piece) piece->SetParent(holder, true);
    // A choice is a piece on a cupcake: one let go over a plate chose nothing.
    if (!_isSend) {
        _isSend = true;
        _analyticService->SendEventSafe(
            Tools::Analytic::AnalyticConstants::ActionTwoOption(kNameGame, "choose.decorations", name));
    }
    return true;
}

void DragIngredientCake::Dispose() { _disposable.Clear(); }

}  // namespace MiniGames::Cake
