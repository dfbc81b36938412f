#pragma once
// A pressable control: click listeners and a small press feedback (the node shrinks to
// 95 % while a finger holds it and is over it).
#include <functional>
#include <map>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace engine {

class Button : public Component, public IPointerHandler {
public:
    static constexpr float kPressedScale = 0.95f;

    bool interactable = true;

    // Template fields: interactable.
    static std::unique_ptr<Component> FromJson(const nlohmann::json& fields);

    ~Button() override;
    // Returns an id for RemoveClickListener.
    int AddClickListener(std::function<void()> listener);
    void RemoveClickListener(int id);
    // Interactable, enabled, on an active node and not under a non-interactable canvas group.
    bool IsInteractable() const;
    // Runs the click listeners as a tap would (only when interactable).
    void Press();

    unsigned HandledKinds() const override { return Down | Up | Enter | Exit | Click; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnActiveChanged(bool activeAndEnabled) override;
    std::unique_ptr<Component> Clone() const override;

private:
    void UpdateFeedback();
    std::map<int, std::function<void()>> listeners_;
    int nextId_ = 1;
    bool held_ = false;    // a finger went down here and has not lifted
    bool inside_ = false;  // the finger is over the button
    bool shrunk_ = false;
    Vec3 restScale_{1, 1, 1};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
