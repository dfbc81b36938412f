/*
 * Update drives a small state machine: the node waits while a mask is active, hops once none is,
 * and is finished for good when it has moved or changed parent during the hopping. The first
 * hopping frame records scale, position and parent, and later frames compute the scale from that
 * record, so stretches never add up. Rest gives the recorded scale back on locking, finishing and
 * deactivation.
 */
#include "MiniGames/General/Beckon/Beckon.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"

namespace MiniGames::General {

bool Beckon::Locked() {
    // The lookup runs once, on the first call, so a mask that appears later under one of these
    // names is not noticed. The climb for a name ends at the first ancestor that finds it. Only
    // weak handles are kept, so a destroyed mask counts as open.
    if (!resolved_) {
        resolved_ = true;
        for (const auto& name : after)
            for (engine::Node* p = GetNode().Parent(); p; p = p->Parent())
                if (engine::Node* mask = p->FindDescendant(name)) {
                    locks_.push_back(mask->SharedFromThis());
                    break;
                }
    }
    for (const auto& weak : locks_)
        if (auto mask = weak.lock(); mask && !mask->IsDestroyed() && mask->IsActiveInHierarchy()) return true;
    return false;
}

void Beckon::Rest() {
    if (!hopping_) return;
    hopping_ = false;
    GetNode().localScale = restScale_;
}

void Beckon::Update(float deltaTime) {
    if (done_) return;
    engine::Node& node = GetNode();
    if (Locked()) {
        Rest();
        return;
    }
    // Home is recorded afresh whenever hopping starts, so a move made while locked does not finish
    // the invitation.
    if (!hopping_) {
        hopping_ = true;
        time_ = 0;
        restScale_ = node.localScale;
        home_ = node.anchoredPosition;
        homeParent_ = node.Parent();
    } else if (node.Parent() != homeParent_ || (node.anchoredPosition - home_).Length() > 1.0f) {
        Rest();
        done_ = true;
        return;
    }
    time_ += deltaTime;
    // A period shorter than a hop is raised to the hop's length. With 1.6 the node hops for 0.45 s
    // and rests for 1.15 s; at 0.225 s lift is 1, so amplitude 0.07 gives 1.07 times the height
    // and 1.035 times the width.
    float phase = std::fmod(time_, std::max(period, kHopSeconds));
    float lift = phase < kHopSeconds ? std::sin(phase / kHopSeconds * 3.14159265f) : 0.0f;
    node.localScale = {restScale_.x * (1 + amplitude * 0.5f * lift), restScale_.y * (1 + amplitude * lift),
                       restScale_.z};
}

void Beckon::OnActiveChanged(bool activeAndEnabled) {
    if (!activeAndEnabled) Rest();
}

// Only the settings are copied: the clone finds its own masks and records its own home.
std::unique_ptr<engine::Component> Beckon::Clone() const {
    auto copy = std::make_unique<Beckon>();
    copy->after = after;
    copy->amplitude = amplitude;
    copy->period = period;
    return copy;
}

std::unique_ptr<engine::Component> Beckon::FromJson(const nlohmann::json& fields) {
    auto beckon = std::make_unique<Beckon>();
    if (fields.contains("after")) {
        const auto& list = fields["after"];
        if (!list.is_array()) throw std::runtime_error("Beckon: \"after\" must be a list of names");
        for (const auto& name : list) {
            if (!name.is_string()) throw std::runtime_error("Beckon: \"after\" must be a list of names");
            beckon->after.push_back(name.get<std::string>());
        }
    }
    for (auto [key, target] : {std::pair{"amplitude", &beckon->amplitude}, std::pair{"period", &beckon->period}}) {
        if (!fields.contains(key)) continue;
        if (!fields[key].is_number() || fields[key].get<float>() < 0)
            throw std::runtime_error(std::string("Beckon: \"") + key + "\" must be a number of at least 0");
        *target = fields[key].get<float>();
    }
    return beckon;
}

void Beckon::Register() { engine::ComponentRegistry::Register("Beckon", FromJson); }

}  // namespace MiniGames::General
