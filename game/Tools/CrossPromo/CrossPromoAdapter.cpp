/*
 * Runs the promotion strip from injection to banner tap. Start wires the list, the per-frame touch
 * hook and the feed; the feed's answer reaches SetItems, which fills Data and sizes the list, and
 * the list calls Bind for the views it needs. Scroll turns touches into the list's velocity
 * through the swipe fields, which keep their state from frame to frame. Start has to run before
 * the other methods do useful work, because it finds the list.
 */
#include "Tools/CrossPromo/CrossPromoAdapter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Core/ParentsMath/SignalOpenParentsMathWindow.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/HttpUrl.h"
#include "engine/platform/AppServices.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace Tools::CrossPromo {

// The flag and the hook both refer to this object: a late feed answer finds the flag cleared, and
// removing the hook stops frame calls into a destroyed component.
CrossPromoAdapter::~CrossPromoAdapter() {
    *alive_ = false;
    if (frameHook_) engine::FrameHooks::Remove(frameHook_);
}

void CrossPromoAdapter::PostInject(engine::di::Container& container) {
    // Each service may be missing; without a feed the strip hides, and the other services are
    // checked before use.
    Start(container.TryResolve<ICrossPromoFeed>(), container.TryResolve<engine::di::SignalBus>(),
          container.TryResolve<Tools::Analytic::IAnalyticService>(), container.TryResolve<Tools::Sounds::ISoundService>());
}

void CrossPromoAdapter::Start(std::shared_ptr<ICrossPromoFeed> feed, std::shared_ptr<engine::di::SignalBus> signalBus,
                              std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                              std::shared_ptr<Tools::Sounds::ISoundService> soundService) {
    // A second call does nothing, so the frame hook and the feed request are not registered twice.
    if (started_) return;
    started_ = true;
    _signalBus = std::move(signalBus);
    _analyticService = std::move(analyticService);
    _soundService = std::move(soundService);
    if (!window) window = &GetNode();
    list_ = GetNode().GetComponent<engine::RecyclingListView>();
    if (!list_) throw std::runtime_error("[CrossPromoAdapter] " + GetNode().Name() + " needs a RecyclingListView");
    list_->onBindView = [this](engine::Node& view, int index) { Bind(view, index); };
    Data.clear();
    list_->SetItemCount(0);
    // Touch phases are read once per frame, so that no began or moved touch is missed or
    // counted twice when a frame runs no fixed step or several.
    frameHook_ = engine::FrameHooks::Add(engine::FramePhase::Update, engine::FrameOrder::EveryFrame,
                                         [this](float) {
                                             if (GetNode().IsActiveInHierarchy()) Scroll(engine::Input::Touches());
                                         });
    if (!feed) {
        SetVisible(false);
        return;
    }
    // The feed may answer inside Load, when it already holds banners or reads its cache, so the
    // list and its bind callback are set up before this point. The weak flag covers an answer that
    // comes after destruction.
    std::weak_ptr<bool> alive = alive_;
    feed->Load([this, alive](const CrossPromoLoad& load) {
        if (auto a = alive.lock(); a && *a) SetItems(load);
    });
}

// Hides through transparency and raycasts and leaves the node's active state alone.
void CrossPromoAdapter::SetVisible(bool visible) {
    if (!window) return;
    auto* group = window->GetComponent<engine::CanvasGroup>();
    if (!group) group = window->AddComponent<engine::CanvasGroup>();
    group->alpha = visible ? 1.0f : 0.0f;
    group->blocksRaycasts = visible;
}

void CrossPromoAdapter::SetItems(const CrossPromoLoad& load) {
    Data.clear();
    if (load.hidden || load.items.empty()) {
        SetVisible(false);
        list_->SetItemCount(0);
        return;
    }
    // Banners A, B become A, B, A, B, and the list gets a count of 4.
    Data = load.items;
    Data.insert(Data.end(), load.items.begin(), load.items.end());
    holders_.clear();
    SetVisible(true);
    list_->SetItemCount(int(Data.size()));
}

void CrossPromoAdapter::Bind(engine::Node& view, int index) {
    if (index < 0 || size_t(index) >= Data.size()) return;
    // Recycled views come back for other indices, so their parts are looked up once and kept by
    // node.
    auto it = holders_.find(&view);
    if (it == holders_.end()) it = holders_.emplace(&view, CrossPromoButtonsHolder::Collect(view)).first;
    CrossPromoButtonsHolder& holder = it->second;
    // A copy, since the click listener captures it and must still have its banner after SetItems
    // replaces Data.
    const CrossPromoItem item = Data[size_t(index)];
    view.SetName(item.name);
    holder.background->sprite = item.image;
    // Without this a recycled view would also act for the banner it showed before.
    if (holder.clickListener) holder.button->RemoveClickListener(holder.clickListener);
    std::weak_ptr<bool> alive = alive_;
    holder.clickListener = holder.button->AddClickListener([this, alive, item] {
        if (_soundService) _soundService->BtnEffectPlay(Tools::Sounds::GameSounds::BtnClick, false, 1.0f);
        if (!_signalBus) return;
        // The gate's answer may come much later, so its callback holds the analytics service and
        // the item themselves and does not touch the adapter.
        auto analytics = _analyticService;
        _signalBus->Fire(Core::ParentsMath::SignalOpenParentsMathWindow{[analytics, item](bool passed) {
            if (!passed) return;
            if (analytics) analytics->SendEventSafe(Tools::Analytic::AnalyticConstants::CrossPromo(item.name));
            if (!engine::IsHttpUrl(item.url)) {
                engine::Log::Warning("CrossPromoAdapter",
                                     "Banner link is not http or https: " + engine::SanitizeUrlForLog(item.url));
                return;
            }
            engine::AppServices::OpenUrl(item.url);
        }});
    });
}

void CrossPromoAdapter::Scroll(const std::vector<engine::Touch>& touches) {
    if (!list_) return;
    // Until a horizontal swipe has set a direction, the strip drifts left.
    if (!rightMove && !leftMove) list_->velocity = {-kSpeed, 0};
    for (const auto& touch : touches) {
        // -1 means no finger is followed; while one is, other fingers that touch down are ignored.
        if (touch.phase == engine::TouchPhase::Began && swipeID == -1) {
            swipeID = touch.fingerId;
            startPos = touch.position;
            continue;
        }
        if (touch.fingerId != swipeID) continue;
        // A finger that lifts without moving frees the latch for the next one.
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            swipeID = -1;
            continue;
        }
        if (touch.phase != engine::TouchPhase::Moved) continue;
        engine::Vec2 d{touch.position.x - startPos.x, touch.position.y - startPos.y};
        if (d.x == 0 && d.y == 0) continue;
        // The first real movement decides the swipe and frees the latch, so the rest of the same
        // drag has no effect.
        swipeID = -1;
        // From (100, 200) to (110, 203) the offset is (10, 3), which turns the strip right. An
        // offset of (3, 10), or an equal one such as (5, 5), keeps the earlier direction.
        if (std::fabs(d.x) > std::fabs(d.y)) {
            rightMove = d.x > 0;
            leftMove = d.x < 0;
        }
    }
    if (rightMove)
        list_->velocity = {kSpeed, 0};
    else if (leftMove)
        list_->velocity = {-kSpeed, 0};
}

// The template's fields are not read; Start later falls back to the component's own node as
// window.
std::unique_ptr<engine::Component> CrossPromoAdapter::FromJson(const nlohmann::json&) {
    return std::make_unique<CrossPromoAdapter>();
}

void RegisterCrossPromoComponents() {
    engine::ComponentRegistry::Register("CrossPromoAdapter", CrossPromoAdapter::FromJson);
}

}  // namespace Tools::CrossPromo
