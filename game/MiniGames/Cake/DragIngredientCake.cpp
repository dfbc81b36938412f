#include "MiniGames/Cake/DragIngredientCake.h"

#include <stdexcept>

#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace MiniGames::Cake {

using Tools::Sounds::GameSounds;

const std::vector<std::string>& DragIngredientCake::CupcakeNames() {
    static const std::vector<std::string> names = {"First", "Second", "Third", "Fourth"};
    return names;
}

void DragIngredientCake::Setup(engine::Node* dragSlotNode, std::vector<engine::Node*> holders) {
    engine::Node& node = GetNode();
    itemWrapper = node.GetComponent<engine::Image>();
    if (!itemWrapper) throw std::runtime_error("[DragIngredientCake] " + node.Name() + " has no image");
    pieceTemplates.clear();
    for (int i = 0;; ++i) {
        engine::Node* piece = node.FindChild("pieceTemplates" + std::to_string(i));
        if (!piece) break;
        pieceTemplates.push_back(piece);
    }
    if (pieceTemplates.empty()) throw std::runtime_error("[DragIngredientCake] " + node.Name() + " has no pieces");
    if (holders.size() != CupcakeNames().size())
        throw std::runtime_error("[DragIngredientCake] " + node.Name() + " needs a holder on each of the four cupcakes");
    name = node.Tag();
    dragSlot = dragSlotNode;
    cakeSlots = std::move(holders);
}

void DragIngredientCake::PostInject(engine::di::Container& container) {
    _cakePutSystem = container.Resolve<Systems::ICakePutSystem>();
    _analyticService = container.Resolve<Tools::Analytic::IAnalyticService>();
    _soundService = container.Resolve<Tools::Sounds::ISoundService>();
    General::Decorations::DecorationSourceConfig config;
    config.source = itemWrapper;
    config.pieceTemplates = pieceTemplates;
    config.dragSlot = dragSlot;
    config.anyTriggerKeeps = true;
    for (size_t i = 0; i < cakeSlots.size(); ++i) config.zones.push_back({CupcakeNames()[i], cakeSlots[i]});
    _source = std::make_unique<General::Decorations::DecorationSource>(std::move(config));
    General::Decorations::DecorationHooks hooks;
    hooks.zoneChanged = [this](int zone, bool over) { _cakePutSystem->CreamOnCake(zone + 1, over); };
    hooks.placed = [this](int) { Placed(); };
    _disposable += _source->Wire(std::move(hooks));
}

void DragIngredientCake::Placed() {
    if (!_isSend) {
        _isSend = true;
        _analyticService->SendEventSafe(
            Tools::Analytic::AnalyticConstants::ActionTwoOption(kNameGame, "choose.decorations", name));
    }
    _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
}

void DragIngredientCake::Dispose() { _disposable.Clear(); }

}  // namespace MiniGames::Cake
