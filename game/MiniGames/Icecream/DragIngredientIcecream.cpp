/*
 * Builds a TrayItem for one decoration and supplies its two callbacks: one sizes a new piece, the
 * other attaches a dropped piece to the chosen form, reports it and plays a click. PostInject must
 * have run before the first drop, because the drop callback uses the services it resolves.
 */
#include "MiniGames/Icecream/DragIngredientIcecream.h"

#include <stdexcept>

#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"

namespace MiniGames::Icecream {

using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

void DragIngredientIcecream::PostInject(engine::di::Container& container) {
    _selectCapSystem = container.Resolve<Systems::ISelectCapSystem>();
    _analyticService = container.Resolve<Tools::Analytic::IAnalyticService>();
    _soundService = container.Resolve<Tools::Sounds::ISoundService>();
}

void DragIngredientIcecream::Setup(engine::Node* dragSlot, std::vector<engine::Node*> slots) {
    if (slots.empty()) throw std::invalid_argument("[DragIngredientIcecream] no form to decorate");
    // Old handlers are unsubscribed before the tray they serve is replaced. isSend is kept, so a
    // second Setup does not bring a second report.
    _disposable.Clear();
    glassSlot = std::move(slots);
    engine::Node& node = GetNode();
    nameFruit = node.Tag();
    auto* wrapper = node.GetComponent<engine::Image>();
    if (!wrapper) throw std::runtime_error("[DragIngredientIcecream] " + node.Name() + " has no image");
    _tray = std::make_unique<General::Gestures::TrayItem>(General::Gestures::TrayItemConfig{
        .wrapper = wrapper,
        .pictures = General::Gestures::TrayItem::Pictures(node, "pieceTemplates"),
        .dragSlot = dragSlot,
        .zones = {kDish},
        // Slightly different sizes, so that several pieces look like a handful, not a stamp.
        .made =
            [](engine::Node& piece) {
                // One draw serves all three axes, so the piece changes size without being
                // stretched.
                float s = engine::Random::Range(0.9f, 1.0f);
                piece.localScale = {s, s, s};
            },
        // A piece stays on the chosen form where it fell, and goes with it to the finish.
        .dropped =
            [this](const engine::NodePtr& piece) {
                // The form is read at the drop, so a choice made after Setup counts. With four
                // slots, 0 to 3 are accepted; 4 or -1 returns false before the piece is attached,
                // reported or heard.
                int cap = _selectCapSystem ? _selectCapSystem->CountCap().Value() : 0;
                if (!piece || cap < 0 || cap >= int(glassSlot.size())) return false;
                piece->SetParent(glassSlot[size_t(cap)], true);
                if (!isSend) {
                    isSend = true;
                    _analyticService->SendEventSafe(
                        AnalyticConstants::ActionTwoOption(kNameGame, "choose.decorations", nameFruit));
                }
                _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f);
                return true;
            },
    });
    _disposable += _tray->Wire();
}

void DragIngredientIcecream::Dispose() { _disposable.Clear(); }

}  // namespace MiniGames::Icecream
