#pragma once
// One topping in the tray. Each touch takes a randomly chosen piece of it into the finger;
// dropped on the dough (the trigger named "Dough") the piece stays on the pizza, dropped
// anywhere else it is thrown away, and the tray item always returns to its place.
//
// It sits on the tray item's node (`itemWrapper`, an image with a trigger collider); the piece
// variants are that node's inactive children pieceTemplates0, pieceTemplates1, …, and the node's
// tag is the topping's name in analytics. The container hands it the analytics service.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Gestures/TrayItem.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace MiniGames::Pizza {

class DragIngradientsView : public engine::Component, public engine::di::IPostInject {
public:
    // Called by the step's view, which knows the slots.
    void Setup(engine::Node* dragSlot, engine::Node* pizzaSlot);
    void PostInject(engine::di::Container& container) override;
    void OnDestroy() override { Dispose(); }

    void Dispose();

    engine::Image* ItemWrapper() const { return itemWrapper; }
    const std::vector<engine::Node*>& PieceTemplates() const { return pieceTemplates; }
    const std::string& Name() const { return name; }
    engine::Node* Obj() const;
    bool IsTrigger() const;

private:
    engine::Image* itemWrapper = nullptr;
    std::vector<engine::Node*> pieceTemplates;
    engine::Node* dragSlot = nullptr;
    engine::Node* pizzaSlot = nullptr;
    std::string name;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    bool _isSend = false;
    // Touch, carry, drop on the dough and back to the tray.
    std::unique_ptr<::MiniGames::General::Gestures::TrayItem> _tray;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Pizza
