#pragma once
// One decoration in the ice cream's tray (sprinkles, sauce, a cherry …). Each touch takes a
// randomly chosen piece of it into the finger; dropped on the ice cream (the chosen form's
// trigger "GlassBack") the piece stays on that form, anywhere else it is thrown away. The first
// piece of each decoration left on the ice cream is reported once.
//
// It sits on the tray item's node (`itemWrapper`, an image with a trigger collider); the piece
// variants are that node's inactive children pieceTemplates0, pieceTemplates1, …, and the
// node's tag is the decoration's name in analytics. The container hands it its services; the
// decoration step hands it the slots of the four forms.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Gestures/TrayItem.h"
#include "MiniGames/Systems/ISelectCapSystem.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace MiniGames::Icecream {

class DragIngredientIcecream : public engine::Component, public engine::di::IPostInject {
public:
    static constexpr const char* kNameGame = "start.game.icecream";
    static constexpr const char* kDish = "GlassBack";

    void PostInject(engine::di::Container& container) override;
    // `glassSlot` by ISelectCapSystem::CountCap: where the pieces dropped on each form go.
    void Setup(engine::Node* dragSlot, std::vector<engine::Node*> glassSlot);
    void OnDestroy() override { Dispose(); }
    void Dispose();

    const std::string& NameFruit() const { return nameFruit; }
    bool IsSend() const { return isSend; }
    General::Gestures::TrayItem* Tray() const { return _tray.get(); }

private:
    std::vector<engine::Node*> glassSlot;
    std::string nameFruit;
    bool isSend = false;
    std::shared_ptr<Systems::ISelectCapSystem> _selectCapSystem;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    std::unique_ptr<General::Gestures::TrayItem> _tray;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Icecream
