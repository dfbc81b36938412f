#pragma once
// Plays keyframe clips on a node and its descendants, started by named triggers:
//
//   animator->SetTrigger("IsSugar");   // plays the clip(s) bound to "IsSugar"; unknown: nothing
//
// One set of clips plays at a time; a trigger or Play replaces it. The default clip plays
// whenever the animator becomes active (a hint panel being shown); a trigger set while the
// animator is inactive waits and plays instead of the default on activation. A disabled
// animator holds its pose. Updated once a frame at FrameOrder::Animators.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

class Animator : public Component {
public:
    float speed = 1;
    std::string defaultClip;  // "" = none

    ~Animator() override;

    void AddClip(AnimationClip clip);
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* FindClip(const std::string& name) const;
    // A trigger may start several clips together (each bound with its own call).
    void BindTrigger(const std::string& trigger, const std::string& clip);

    // False (and nothing happens) for a trigger without clips.
    bool SetTrigger(const std::string& trigger);
    // Forgets a trigger that is waiting for activation.
    void ResetTrigger(const std::string& trigger);
    // False when the clip is unknown (the current clips keep playing).
    bool Play(const std::string& clip);
    void Stop();

    bool IsPlaying() const;
    // Name of the first playing clip, "" when none.
    std::string CurrentClip() const;
    float CurrentTime() const { return playing_.empty() ? 0 : playing_.front().time; }

    void Advance(float deltaTime);

    void OnAttach() override;
    void OnActiveChanged(bool activeAndEnabled) override;
    std::unique_ptr<Component> Clone() const override;

    // Template fields: speed, defaultClip, clips (inline clip objects or names of
    // assets/animations/<name>.json), triggers ({"IsSugar": "clip"} or {"IsSugar": ["a", "b"]}).
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);

    // Advances every active animator (the frame hook; tests call it directly).
    static void UpdateAll(float deltaTime);

private:
    struct Playing {
        std::shared_ptr<const AnimationClip> clip;
        float time = 0;
        std::vector<NodeWeak> targets;  // per track; empty weak when the path was not found
    };
    void Start(const std::vector<std::shared_ptr<const AnimationClip>>& clips);
    void Apply(Playing& p);
    std::vector<std::shared_ptr<const AnimationClip>> ClipsOf(const std::string& trigger) const;

    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::map<std::string, std::vector<std::string>> triggers_;
    std::vector<Playing> playing_;
    std::string pendingTrigger_;
};

}  // namespace engine
