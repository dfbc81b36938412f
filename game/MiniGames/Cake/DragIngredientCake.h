#pragma once
// One decoration source of the decorating step (a plate of sprinkles, of cherries …). Each
// touch takes a random piece of it; dropped on a cupcake (the triggers named "First" to
// "Fourth") the piece stays on that cupcake's holder, and the first such drop of this source
// is reported once. Dropped over another plate it rides home on its own plate; dropped over
// nothing it is thrown away.
//
// It sits on the source's node (`itemWrapper`, an image with a trigger collider); the piece
// variants are that node's inactive children pieceTemplates0, pieceTemplates1, …, and the node's
// tag is the decoration's name in analytics. The container hands it its services.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Gestures/TrayItem.h"
#include "MiniGames/Systems/ICakePutSystem.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace MiniGames::Cake {

class DragIngredientCake : public engine::Component, public engine::di::IPostInject {
public:
    static constexpr const char* kNameGame = "start.game.cake";
    // The cupcakes' trigger names, cupcake 1 first.
    static const std::vector<std::string>& CupcakeNames();

    // Called by the step's view, which knows the cupcakes' holders (cupcake 1 first) and the
    // other plates a piece may be let go over.
    void Setup(engine::Node* dragSlot, std::vector<engine::Node*> cakeSlots, std::vector<std::string> otherPlates = {});
    void PostInject(engine::di::Container& container) override;
    void OnDestroy() override { Dispose(); }
    void Dispose();

    const std::string& Name() const { return name; }
    const std::vector<engine::Node*>& PieceTemplates() const { return pieceTemplates; }
    const std::vector<engine::Node*>& CakeSlots() const { return cakeSlots; }
    engine::Node* Obj() const { return _tray ? _tray->Copy() : nullptr; }

private:
    bool Dropped(const engine::NodePtr& piece);
    void Over(const std::string& zone, int change);

    engine::Image* itemWrapper = nullptr;
    std::vector<engine::Node*> pieceTemplates;
    engine::Node* dragSlot = nullptr;
    std::vector<engine::Node*> cakeSlots;
    std::vector<std::string> otherPlates;
    std::string name;
    std::shared_ptr<Systems::ICakePutSystem> _cakePutSystem;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    std::unique_ptr<General::Gestures::TrayItem> _tray;
    // Overlaps with each cupcake: leaving one while over its neighbour keeps the neighbour's flag.
    int _over[Systems::ICakePutSystem::kCupcakes] = {};
    bool _isSend = false;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Cake
