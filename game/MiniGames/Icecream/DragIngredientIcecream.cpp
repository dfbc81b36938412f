#include "MiniGames/Icecream/DragIngredientIcecream.h"

#include <stdexcept>

#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace MiniGames::Icecream {

using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

void DragIngredientIcecream::PostInject(engine::di::Container& container) {
    _selectCapSystem = container.Resolve<Systems::ISelectCapSystem>();
    _analyticService = container.Resolve<Tools::Analytic::IAnalyticService>();
    _soundService = container.Resolve<Tools::Sounds::ISoundService>();
    SettingsScaleFactor();
}

void DragIngredientIcecream::SettingsScaleFactor() { _scaleFactor = engine::Canvas::Main().ScaleFactor(); }

void DragIngredientIcecream::Setup(engine::Node* dragSlot, std::vector<engine::Node*> slots) {
    if (slots.empty()) throw std::invalid_argument("[DragIngredientIcecream] no form to decorate");
    _disposable.Clear();
    glassSlot = std::move(slots);
    nameFruit = GetNode().Tag();
    General::TrayPieces::TrayPieceConfig config;
    config.dragSlot = dragSlot;
    config.zones = {kDish};
    config.dishSlot = [this]() -> engine::Node* {
        int cap = _selectCapSystem ? _selectCapSystem->CountCap().Value() : 0;
        return cap >= 0 && cap < int(glassSlot.size()) ? glassSlot[size_t(cap)] : nullptr;
    };
    config.dropped = [this](engine::Node&) {
        if (!isSend) {
            isSend = true;
            _analyticService->SendEventSafe(AnalyticConstants::ActionTwoOption(kNameGame, "choose.decorations", nameFruit));
        }
        _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
    };
    config.scaleFactor = &_scaleFactor;
    _piece = std::make_unique<General::TrayPieces::TrayPiece>(GetNode(), std::move(config));
    _disposable += _piece->Wire();
}

void DragIngredientIcecream::Dispose() { _disposable.Clear(); }

}  // namespace MiniGames::Icecream
