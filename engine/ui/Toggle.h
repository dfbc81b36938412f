#pragma once
// An on/off switch: a tap flips it, and the checkmark child (named by `checkmark`) is
// shown while it is on.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/ui/ListenerList.h"

namespace engine {

class Toggle : public Component, public IPointerHandler {
public:
    bool interactable = true;
    std::string checkmark;  // path of the node shown while on ("" = none)

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);  // listeners hear only a change
    void SetIsOnWithoutNotify(bool on);
    int AddValueChangedListener(std::function<void(bool)> listener) { return listeners_.Add(std::move(listener)); }
    void RemoveValueChangedListener(int id) { listeners_.Remove(id); }
    bool IsInteractable() const;

    unsigned HandledKinds() const override { return Click; }
    void OnPointerClick(const PointerEventData&) override;
    void OnActiveChanged(bool activeAndEnabled) override;
    void Update(float) override;
    std::unique_ptr<Component> Clone() const override;

    // Template fields: isOn, checkmark, interactable.
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);

private:
    void ShowCheckmark();
    bool isOn_ = false;
    bool shown_ = false;
    ListenerList<bool> listeners_;
};

}  // namespace engine
