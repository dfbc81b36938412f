/*
 * Plays keyframe clips by writing sampled values straight into node fields. Start resolves every
 * track path to a weak node reference, Advance moves the clock, and Apply samples and writes. All
 * attached animators share one registry, which a single frame hook walks through UpdateAll. A
 * trigger set on an inactive animator is parked in pendingTrigger_ until OnActiveChanged picks it
 * up.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Live animators. Slots are nulled on destruction and compacted outside the update loop, so
// an animator destroyed while others are being updated is simply skipped.
std::vector<Animator*>& Registry() {
    static std::vector<Animator*> list;
    return list;
}
// Depth of running UpdateAll calls. While it is above zero, slots may be nulled but not removed,
// since the loop goes by index; a count lets a nested call leave compaction to the outermost one.
int g_updating = 0;

void Compact() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), nullptr), r.end());
}

}  // namespace

Animator::~Animator() {
    auto& r = Registry();
    std::replace(r.begin(), r.end(), this, static_cast<Animator*>(nullptr));
    if (g_updating == 0) Compact();
}

void Animator::OnAttach() {
    // The first animator to attach installs the hook for all of them; a second hook would advance
    // every clip twice per frame.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        FrameHooks::Add(FramePhase::Update, FrameOrder::Animators, [](float dt) { UpdateAll(dt); });
    }
    Registry().push_back(this);  // the node then reports activation, which starts the default clip
}

void Animator::UpdateAll(float deltaTime) {
    ++g_updating;
    auto& r = Registry();
    // Indexing with a fresh size check survives an animator being attached during the pass, which
    // may reallocate the vector; the newcomer is reached in the same pass.
    for (size_t i = 0; i < r.size(); ++i) {
        Animator* a = r[i];
        if (a && a->IsActiveAndEnabled()) a->Advance(deltaTime);
    }
    if (--g_updating == 0) Compact();
}

void Animator::AddClip(AnimationClip clip) { AddClip(std::make_shared<const AnimationClip>(std::move(clip))); }

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
    // A clip with the same name is replaced for later starts, while one already playing continues,
    // because Playing holds its own shared pointer.
    if (clip) clips_[clip->name] = std::move(clip);
}

const AnimationClip* Animator::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

void Animator::BindTrigger(const std::string& trigger, const std::string& clip) {
    auto& list = triggers_[trigger];
    if (std::find(list.begin(), list.end(), clip) == list.end()) list.push_back(clip);
}

// Names are resolved when the trigger fires, so a trigger may be bound before its clip is added.
// Names without a clip are skipped.
std::vector<std::shared_ptr<const AnimationClip>> Animator::ClipsOf(const std::string& trigger) const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    auto it = triggers_.find(trigger);
    if (it == triggers_.end()) return out;
    for (const auto& name : it->second)
        if (auto c = clips_.find(name); c != clips_.end()) out.push_back(c->second);
    return out;
}

bool Animator::SetTrigger(const std::string& trigger) {
    auto clips = ClipsOf(trigger);
    if (clips.empty()) return false;
    // Only one trigger can wait; a later one overwrites it. The result is true because the trigger
    // is accepted, though nothing plays yet.
    if (!IsActiveAndEnabled()) {
        pendingTrigger_ = trigger;
        return true;
    }
    pendingTrigger_.clear();
    Start(clips);
    return true;
}

void Animator::ResetTrigger(const std::string& trigger) {
    if (pendingTrigger_ == trigger) pendingTrigger_.clear();
}

// Also works while inactive: the first frame is applied at once, but UpdateAll skips the animator
// until activation, when a waiting trigger or the default clip takes over.
bool Animator::Play(const std::string& clip) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return false;
    Start({it->second});
    return true;
}

void Animator::Stop() { playing_.clear(); }

// Finished clips stay in playing_ with their time clamped to the duration, so the list being
// non-empty does not mean something is still moving. Their last pose is rewritten each update
// until Stop or another start.
bool Animator::IsPlaying() const {
    for (const auto& p : playing_)
        if (p.clip->loop || p.time < p.clip->duration) return true;
    return false;
}

std::string Animator::CurrentClip() const { return playing_.empty() ? std::string() : playing_.front().clip->name; }

void Animator::Start(const std::vector<std::shared_ptr<const AnimationClip>>& clips) {
    playing_.clear();
    for (const auto& clip : clips) {
        Playing p;
        p.clip = clip;
        for (const auto& track : clip->tracks) {
            // Paths are looked up once per start; a node added or renamed later is not picked up
            // until the clip starts again.
            Node* target = track.path.empty() ? &GetNode() : GetNode().Find(track.path);
            if (!target)
                Log::Warning("Animator", "clip \"" + clip->name + "\": no node \"" + track.path + "\" below " +
                                             GetNode().PathString());
            // A missing node still gets an entry, because Apply pairs targets with tracks by
            // index.
            p.targets.push_back(target ? target->weak_from_this() : NodeWeak{});
        }
        playing_.push_back(std::move(p));
    }
    // Show the first frame at once rather than one frame late.
    for (auto& p : playing_) Apply(p);
}

void Animator::Advance(float deltaTime) {
    for (auto& p : playing_) {
        float d = p.clip->duration;
        p.time += deltaTime * speed;
        // The remainder keeps the overshoot: with duration 2, time 1.9 and a step of 0.3, the clip
        // continues at 0.2. A zero duration takes the clamp instead, since fmod by zero gives NaN.
        if (p.clip->loop && d > 0) p.time = std::fmod(std::max(0.0f, p.time), d);
        else p.time = std::clamp(p.time, 0.0f, d);
        Apply(p);
    }
}

void Animator::Apply(Playing& p) {
    const auto& tracks = p.clip->tracks;
    for (size_t i = 0; i < tracks.size() && i < p.targets.size(); ++i) {
        auto node = p.targets[i].lock();
        // Skips paths that were not found, nodes already freed, and nodes marked destroyed while
        // something still holds them.
        if (!node || node->IsDestroyed()) continue;
        float v[2];
        tracks[i].Sample(p.time, v);
        switch (tracks[i].property) {
            case AnimatedProperty::AnchoredPosition: node->anchoredPosition = {v[0], v[1]}; break;
            case AnimatedProperty::Scale:
                node->localScale.x = v[0];
                node->localScale.y = v[1];
                break;
            case AnimatedProperty::Rotation: node->localEulerAngles.z = v[0]; break;
            case AnimatedProperty::Alpha:
                if (auto* group = node->GetComponent<CanvasGroup>()) group->alpha = v[0];
                else if (auto* graphic = node->GetComponent<Graphic>()) graphic->color.a = v[0];
                break;
            case AnimatedProperty::Active:
                // Switching off the animator's own node (or an ancestor) would stop the clip.
                if (node.get() != &GetNode()) node->SetActive(v[0] >= 0.5f);
                break;
        }
    }
}

// Deactivation leaves playing_ alone, so without a waiting trigger or default clip the old clips
// resume where they stopped.
void Animator::OnActiveChanged(bool activeAndEnabled) {
    if (!activeAndEnabled) return;
    if (!pendingTrigger_.empty()) {
        auto clips = ClipsOf(pendingTrigger_);
        // Cleared before starting, so the trigger fires for one activation only.
        pendingTrigger_.clear();
        if (!clips.empty()) {
            Start(clips);
            return;
        }
    }
    if (!defaultClip.empty()) Play(defaultClip);
}

// Clips are shared rather than copied, which works because they are const. Playback state and a
// waiting trigger are not carried over.
std::unique_ptr<Component> Animator::Clone() const {
    auto c = std::make_unique<Animator>();
    c->speed = speed;
    c->defaultClip = defaultClip;
    c->clips_ = clips_;
    c->triggers_ = triggers_;
    return c;
}

std::unique_ptr<Component> Animator::FromJson(const nlohmann::json& j) {
    auto a = std::make_unique<Animator>();
    if (!j.is_object()) throw std::runtime_error("Animator: fields must be an object");
    if (j.contains("speed")) {
        if (!j["speed"].is_number()) throw std::runtime_error("Animator: \"speed\" must be a number");
        a->speed = j["speed"].get<float>();
    }
    if (j.contains("defaultClip")) {
        if (!j["defaultClip"].is_string()) throw std::runtime_error("Animator: \"defaultClip\" must be a string");
        a->defaultClip = j["defaultClip"].get<std::string>();
    }
    if (j.contains("clips")) {
        if (!j["clips"].is_array()) throw std::runtime_error("Animator: \"clips\" must be an array");
        for (const auto& c : j["clips"]) {
            if (c.is_string()) {
                std::string file = "animations/" + c.get<std::string>() + ".json";
                // Read outside the try block, so errors from the read itself pass through
                // unchanged.
                nlohmann::json clip = Resources::ReadJson(file);
                try {
                    a->AddClip(AnimationClip::FromJson(clip));
                } catch (const std::exception& e) {
                    throw AssetError(file, e.what());  // the clip file's fault, not the template's
                }
            } else {
                a->AddClip(AnimationClip::FromJson(c));
            }
        }
    }
    if (j.contains("triggers")) {
        if (!j["triggers"].is_object()) throw std::runtime_error("Animator: \"triggers\" must be an object");
        for (const auto& [trigger, target] : j["triggers"].items()) {
            // A single name becomes a list of one. An empty array is accepted but binds nothing,
            // so SetTrigger returns false for it.
            std::vector<std::string> names;
            if (target.is_string()) names.push_back(target.get<std::string>());
            else if (target.is_array() && std::all_of(target.begin(), target.end(), [](auto& x) { return x.is_string(); }))
                for (const auto& n : target) names.push_back(n.get<std::string>());
            else throw std::runtime_error("Animator: trigger \"" + trigger + "\" must name a clip or a list of clips");
            for (const auto& n : names) {
                if (!a->FindClip(n))
                    throw std::runtime_error("Animator: trigger \"" + trigger + "\" names unknown clip \"" + n + "\"");
                a->BindTrigger(trigger, n);
            }
        }
    }
    // Checked last, because defaultClip is read before the clips it must name.
    if (!a->defaultClip.empty() && !a->FindClip(a->defaultClip))
        throw std::runtime_error("Animator: unknown defaultClip \"" + a->defaultClip + "\"");
    return a;
}

}  // namespace engine
