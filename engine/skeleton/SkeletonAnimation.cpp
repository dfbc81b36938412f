#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A step longer than this many loops (a device waking from sleep) skips the oldest loops
// instead of firing millions of callbacks.
constexpr double kMaxLoopsPerStep = 1000;
}  // namespace

struct SkeletonAnimation::Listener {
    int id = 0;
    bool alive = true;
    std::function<void(const TrackEntry&, const SkeletonEvent&)> onEvent;
    std::function<void(const TrackEntry&)> onComplete;
};

float TrackEntry::AnimationTime() const {
    double d = animation->duration;
    if (d <= 0) return 0;
    if (loop) return float(std::fmod(trackTime, d));
    return float(std::min(trackTime, d));
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : skeleton_(data ? std::make_unique<Skeleton>(std::move(data)) : nullptr) {}

SkeletonAnimation::~SkeletonAnimation() { *alive_ = false; }

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTrack();
    skeleton_ = data ? std::make_unique<Skeleton>(std::move(data)) : nullptr;
}

TrackEntryPtr SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    if (!skeleton_) {
        Log::Error("SkeletonAnimation", "no skeleton loaded, cannot play '" + std::string(name) + "'");
        return nullptr;
    }
    const Animation* animation = skeleton_->Data().FindAnimation(name);
    if (!animation) {
        Log::Error("SkeletonAnimation", skeleton_->Data().file + ": no animation named '" + std::string(name) + "'");
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    current_ = entry;
    ++generation_;
    Pose();
    return entry;
}

void SkeletonAnimation::ClearTrack() {
    current_.reset();
    ++generation_;
}

int SkeletonAnimation::OnEvent(std::function<void(const TrackEntry&, const SkeletonEvent&)> fn) {
    auto l = std::make_shared<Listener>();
    l->id = nextListenerId_++;
    l->onEvent = std::move(fn);
    listeners_.push_back(l);
    return l->id;
}

int SkeletonAnimation::OnEvent(std::function<void(const std::string& name)> fn) {
    return OnEvent([fn = std::move(fn)](const TrackEntry&, const SkeletonEvent& e) { fn(e.name); });
}

int SkeletonAnimation::OnComplete(std::function<void(const TrackEntry&)> fn) {
    auto l = std::make_shared<Listener>();
    l->id = nextListenerId_++;
    l->onComplete = std::move(fn);
    listeners_.push_back(l);
    return l->id;
}

int SkeletonAnimation::OnComplete(std::function<void()> fn) {
    return OnComplete([fn = std::move(fn)](const TrackEntry&) { fn(); });
}

void SkeletonAnimation::RemoveListener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->alive = false;
            listeners_.erase(it);
            return;
        }
    }
}

void SkeletonAnimation::ClearListeners() {
    for (auto& l : listeners_) l->alive = false;
    listeners_.clear();
}

void SkeletonAnimation::SetToSetupPose() {
    if (!skeleton_) return;
    skeleton_->SetToSetupPose();
    skeleton_->UpdateWorldTransform();
}

bool SkeletonAnimation::SetSkin(std::string_view name) { return skeleton_ && skeleton_->SetSkin(name); }

bool SkeletonAnimation::SetCombinedSkin(const std::vector<std::string>& names) {
    return skeleton_ && skeleton_->SetCombinedSkin(names);
}

void SkeletonAnimation::Emit(TrackEntry& entry, const SkeletonEvent* event) {
    std::shared_ptr<bool> alive = alive_;
    // Copies: a callback may replace the very function that is running.
    if (event) {
        if (auto fn = entry.onEvent) fn(*event);
    } else {
        if (auto fn = entry.onComplete) fn();
    }
    if (!*alive) return;
    // Everyone subscribed when the event happened hears it, even if an earlier listener
    // switched the animation; listeners removed meanwhile do not.
    auto snapshot = listeners_;
    for (auto& l : snapshot) {
        if (!*alive) return;
        if (!l->alive) continue;
        if (event && l->onEvent) l->onEvent(entry, *event);
        if (!event && l->onComplete) l->onComplete(entry);
    }
}

void SkeletonAnimation::Update(float deltaTime) {
    if (!skeleton_) return;
    TrackEntryPtr entry = current_;  // stays alive through callbacks that replace it
    auto data = skeleton_->DataPtr();  // and its animation, should a callback swap the data
    if (entry) {
        std::shared_ptr<bool> alive = alive_;
        const unsigned generation = generation_;
        auto stillCurrent = [&] { return *alive && generation_ == generation; };

        double scale = std::isfinite(timeScale) ? std::max(0.0f, timeScale) : 0.0;
        double step = std::isfinite(deltaTime) && deltaTime > 0 ? deltaTime * scale : 0.0;
        const Animation& anim = *entry->animation;
        const double duration = anim.duration;
        const bool first = !entry->started;
        entry->started = true;
        double prev = entry->trackTime;
        const double cur = prev + step;
        entry->trackTime = cur;
        // The first step of an entry includes its start, so that events at 0 fire.
        auto passed = [&](double t) { return (first ? t >= prev : t > prev) && t <= cur; };

        if (!entry->loop || duration <= 0) {
            // Once (a looping animation of no length behaves the same: it cannot wrap).
            if (!entry->completed) {
                for (const SkeletonEvent& e : anim.events) {
                    if (!passed(e.time)) continue;
                    Emit(*entry, &e);
                    if (!stillCurrent()) return;
                }
                if (cur >= duration) {
                    entry->completed = true;
                    Emit(*entry, nullptr);
                    if (!stillCurrent()) return;
                }
            }
        } else {
            double firstLoop = std::floor(prev / duration);
            const double lastLoop = std::floor(cur / duration);
            if (lastLoop - firstLoop > kMaxLoopsPerStep) {
                firstLoop = lastLoop - kMaxLoopsPerStep;
                prev = firstLoop * duration;
            }
            for (double k = firstLoop; k <= lastLoop; ++k) {
                // The end of loop k-1: its events at `duration` went out in the previous round.
                const double boundary = k * duration;
                if (k >= 1 && boundary > prev && boundary <= cur) {
                    Emit(*entry, nullptr);
                    if (!stillCurrent()) return;
                }
                for (const SkeletonEvent& e : anim.events) {
                    // An event at the very end shares its instant with the next loop's start;
                    // computing it like the boundary keeps the two in one step.
                    double at = e.time >= duration ? (k + 1) * duration : k * duration + e.time;
                    if (!passed(at)) continue;
                    Emit(*entry, &e);
                    if (!stillCurrent()) return;
                }
            }
        }
    }
    Pose();
}

void SkeletonAnimation::Pose() {
    if (current_) {
        skeleton_->SetBonesToSetupPose();
        current_->animation->Apply(*skeleton_, current_->AnimationTime());
    }
    skeleton_->UpdateWorldTransform();
}

}  // namespace engine
