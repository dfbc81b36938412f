#pragma once
// The promotion strip: a component on the strip's root, beside a RecyclingListView and a
// CanvasGroup. When the view it belongs to is made through the container it asks the feed
// for banners, lists each banner twice, scrolls slowly to the left and follows the last
// horizontal swipe anywhere on the screen. A banner tap asks the parents' gate; only a pass
// reports the click and opens the banner's link (http and https only).
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/CrossPromo/CrossPromoButtonsHolder.h"
#include "Tools/CrossPromo/CrossPromoItem.h"
#include "Tools/CrossPromo/ICrossPromoFeed.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/ui/RecyclingListView.h"

namespace engine {
struct Touch;
}

namespace Tools::CrossPromo {

class CrossPromoAdapter : public engine::Component, public engine::di::IPostInject {
public:
    static constexpr float kSpeed = 50.0f;

    std::vector<CrossPromoItem> Data;
    bool rightMove = false;
    bool leftMove = false;
    int swipeID = -1;
    engine::Vec2 startPos{};
    // The strip's container, faded out when there is nothing to show.
    engine::Node* window = nullptr;

    ~CrossPromoAdapter() override;

    void PostInject(engine::di::Container& container) override;
    // What PostInject does, for callers that hold the services themselves.
    void Start(std::shared_ptr<ICrossPromoFeed> feed, std::shared_ptr<engine::di::SignalBus> signalBus,
               std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
               std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    // The loaded banners: listed twice, in order.
    void SetItems(const CrossPromoLoad& load);
    // The swipe rules for one frame's touches; sets the list's velocity.
    void Scroll(const std::vector<engine::Touch>& touches);

    engine::RecyclingListView* List() const { return list_; }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CrossPromoAdapter>(); }
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);

private:
    void Bind(engine::Node& view, int index);
    void SetVisible(bool visible);

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::RecyclingListView* list_ = nullptr;
    std::map<engine::Node*, CrossPromoButtonsHolder> holders_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int frameHook_ = 0;
    bool started_ = false;
};

// Lets templates name "CrossPromoAdapter" (idempotent).
void RegisterCrossPromoComponents();

}  // namespace Tools::CrossPromo
