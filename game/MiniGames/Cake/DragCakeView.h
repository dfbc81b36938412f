#pragma once
// One stack of paper forms in the filling step. The child carries a form from it onto one of
// the four tray slots (the triggers named "Point1" to "Point4"): the slot shows the form in
// this stack's colour, stops taking forms, and the colour is stored for the later steps. The
// carried form always jumps back to its stack, so one stack can fill several slots. The fourth
// placed form ends the form phase: the stacks go, the batter bowl is unmasked and drawn on
// top, the slots take drops again and the count starts over for the pours.
//
// It sits on the draggable form's node (`itemWrapper`, an image with a trigger collider);
// its child `cupcake` is the lifted form shown while the finger is down, and that skeleton's
// skin is the stack's colour. The view of the step hands it the slots; the container its
// services.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/Systems/ICakePutSystem.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/core/Math.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Cake {

class DragCakeView : public engine::Component, public engine::di::IPostInject {
public:
    static constexpr const char* kNameGame = "start.game.cake";
    // The analytics colour of a form skin: "cupcake_orange" → "yellow"; empty for any other.
    static std::string FormColour(const std::string& skin);
    // The slot a trigger's object name stands for: "Point1" → 1 … "Point4" → 4; 0 for any other.
    static int SlotOf(const std::string& name);

    struct Slots {
        engine::Node* dragSlot = nullptr;
        std::vector<engine::Node*> points;                    // the slots' trigger nodes, slot 1 first
        std::vector<engine::SkeletonGraphic*> skeletonCakes;  // the placed forms, slot 1 first
        engine::Node* maskBowl = nullptr;
        engine::Node* doughWrapper = nullptr;
        std::vector<engine::Node*> cakeWrapper;               // hidden when the forms are placed
    };
    void Setup(const Slots& slots);
    void PostInject(engine::di::Container& container) override;
    void OnDestroy() override { Dispose(); }
    void Dispose();

    void OnPointerDown();
    void OnPointerUp();
    void OnBeginDrag();
    void OnDrag(const engine::PointerEventData& data);
    void OnEndDrag();

    engine::Image* ItemWrapper() const { return itemWrapper; }
    engine::SkeletonGraphic* Cupcake() const { return cupcake; }
    const std::string& Skin() const;

private:
    void Place(int slot);
    void EnabledColliders();
    void SendAnalytic(const std::string& skin);
    void ReturnHome();

    engine::Image* itemWrapper = nullptr;
    engine::SkeletonGraphic* cupcake = nullptr;
    engine::Node* prevSlot = nullptr;
    Slots slots;
    std::shared_ptr<Systems::ICakePutSystem> _cakePutSystem;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    std::unique_ptr<General::Gestures::Carry> _carry;
    engine::Vec2 _startPos;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Cake
