#pragma once
// One decoration in the cocktail's tray. A touch shows a copy of one of its pictures under the
// finger; the item follows the finger, and let go over the cup (the trigger "Cap") it puts its
// skin on the cup skeleton: the latest fruit decoration and the latest straw show together.
// Let go anywhere else nothing changes. Either way the copy goes (once) and the item is back
// in its tray place.
//
// It sits on the tray item's node (an image with a trigger collider and a GetNameSkinCoctail);
// the pictures are that node's inactive children itemTemplates0, itemTemplates1, …, and the
// node's tag is the decoration's name in analytics. The container hands it its services.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Gestures/TrayItem.h"
#include "MiniGames/Service/ISelectMiniGamesCocktailService.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace MiniGames::Coctail {

class GetNameSkinCoctail;

class DragIngredientCoctail : public engine::Component, public engine::di::IPostInject {
public:
    static constexpr const char* kCap = "Cap";

    // Called by the decoration window's view, which knows the slot and the cup.
    void Setup(engine::Node* dragSlot, engine::SkeletonGraphic* skeletonCap);
    void PostInject(engine::di::Container& container) override;
    void OnDestroy() override { Dispose(); }

    void SetSkinAddition(const std::string& value, const GetNameSkinCoctail& item);
    void Dispose();

    engine::Image* ItemWrapper() const { return itemWrapper; }
    const std::string& NameFruit() const { return nameFruit; }
    engine::Node* Obj() const;
    bool IsTrigger() const;

private:
    engine::Image* itemWrapper = nullptr;
    std::vector<engine::Node*> itemTemplates;
    engine::Node* dragSlot = nullptr;
    engine::SkeletonGraphic* skeletonCap = nullptr;
    std::string nameFruit;
    bool isSend = false;
    // Touch, carry, drop on the cup and back to the tray.
    std::unique_ptr<::MiniGames::General::Gestures::TrayItem> _tray;
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> _selectMiniGamesCocktailService;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
};

}  // namespace MiniGames::Coctail
