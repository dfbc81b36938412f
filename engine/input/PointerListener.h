#pragma once
// Pointer events as callbacks, for code that wires behaviour onto an element without a
// component class of its own (drag an ingredient, tap a pan).
#include <functional>
#include <map>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace engine {

class PointerListener : public Component, public IPointerHandler {
public:
    using Callback = std::function<void(const PointerEventData&)>;
    ~PointerListener() override { *alive_ = false; }
    // No template fields: listeners are added by code.
    static std::unique_ptr<Component> FromJson(const nlohmann::json&) { return std::make_unique<PointerListener>(); }

    // Returns an id for Remove. Listeners of one kind run in the order they were added.
    int Add(IPointerHandler::Kind kind, Callback callback);
    void Remove(int id);
    void RemoveAll();

    // The kinds that have at least one listener, so other kinds bubble to the parents.
    unsigned HandledKinds() const override;
    void OnPointerDown(const PointerEventData& e) override { Fire(Down, e); }
    void OnPointerUp(const PointerEventData& e) override { Fire(Up, e); }
    void OnPointerEnter(const PointerEventData& e) override { Fire(Enter, e); }
    void OnPointerExit(const PointerEventData& e) override { Fire(Exit, e); }
    void OnPointerClick(const PointerEventData& e) override { Fire(Click, e); }
    void OnBeginDrag(const PointerEventData& e) override { Fire(BeginDrag, e); }
    void OnDrag(const PointerEventData& e) override { Fire(Drag, e); }
    void OnEndDrag(const PointerEventData& e) override { Fire(EndDrag, e); }

    // Listeners are code, not settings: a clone starts with none.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PointerListener>(); }

private:
    struct Entry {
        unsigned kinds;
        Callback callback;
    };
    void Fire(Kind kind, const PointerEventData& e);
    std::map<int, Entry> entries_;
    int nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
