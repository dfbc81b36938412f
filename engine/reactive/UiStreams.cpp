/*
 * Turns the listener callbacks of buttons, sliders and nodes into streams. Making a stream
 * registers nothing; each subscribe to a live element adds its own listener and returns a
 * Subscription that removes it by id. The node is held weakly and a stored component pointer goes
 * through Resolve before use, so neither a stream nor a subscription keeps an element alive. Only
 * onNext is forwarded; the observer's onCompleted is not called here.
 */
#include "engine/reactive/UiStreams.h"

#include "engine/input/PointerListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// The component is still attached to a live node (it may have been removed or its node freed).
template <class C>
C* Resolve(const NodeWeak& node, const C* component) {
    auto n = node.lock();
    // A node that still locks may already be marked destroyed, so both states count as gone.
    if (!n || n->IsDestroyed()) return nullptr;
    // The stored pointer may dangle by now, so it is only compared with the node's current
    // components and never followed.
    for (const auto& c : n->Components())
        if (c.get() == component) return const_cast<C*>(component);
    return nullptr;
}

// A stream over a component's own listeners: `add(component, next)` registers one and
// returns its id, `remove(component, id)` takes it back.
template <class T, class C, class Add, class Remove>
Observable<T> ListenerStream(C& component, Add add, Remove remove) {
    NodeWeak weak = component.GetNode().weak_from_this();
    C* c = &component;
    return Observable<T>([weak, c, add, remove](Observer<T> o) -> Subscription {
        auto* live = Resolve(weak, c);
        if (!live) return {};
        // The id is what ties this subscription to its own listener, so two subscribers to one
        // button can be removed independently.
        int id = add(*live, std::move(o.onNext));
        return Subscription([weak, c, id, remove] {
            if (auto* l = Resolve(weak, c)) remove(*l, id);
        });
    });
}

// Starts from the node rather than a component, because the listener component may not exist until
// someone subscribes.
Observable<PointerEventData> PointerStream(Node& target, IPointerHandler::Kind kind) {
    NodeWeak weak = target.weak_from_this();
    return Observable<PointerEventData>([weak, kind](Observer<PointerEventData> o) -> Subscription {
        auto node = weak.lock();
        if (!node || node->IsDestroyed()) return {};
        auto* listener = node->GetComponent<PointerListener>();
        // Added by the first subscription that finds none and shared by later ones; disposing
        // takes back one id and leaves the component on the node.
        if (!listener) listener = node->AddComponent<PointerListener>();
        auto next = std::move(o.onNext);
        int id = listener->Add(kind, [next](const PointerEventData& e) {
            if (next) next(e);
        });
        return Subscription([weak, listener, id] {
            if (auto* l = Resolve(weak, listener)) l->Remove(id);
        });
    });
}

}  // namespace

Observable<Unit> OnClickAsObservable(Button& button) {
    return ListenerStream<Unit>(button, [](Button& b, std::function<void(const Unit&)> next) {
        // A click carries no data, so Unit is sent as the value; an empty onNext is skipped.
        return b.AddClickListener([next] {
            if (next) next(Unit{});
        });
    }, [](Button& b, int id) { b.RemoveClickListener(id); });
}

Observable<float> OnValueChangedAsObservable(Slider& slider) {
    return ListenerStream<float>(slider, [](Slider& s, std::function<void(const float&)> next) {
        return s.AddValueChangedListener([next](float v) {
            if (next) next(v);
        });
    }, [](Slider& s, int id) { s.RemoveValueChangedListener(id); });
}

Observable<PointerEventData> OnPointerDownAsObservable(Node& n) { return PointerStream(n, IPointerHandler::Down); }
Observable<PointerEventData> OnPointerUpAsObservable(Node& n) { return PointerStream(n, IPointerHandler::Up); }
Observable<PointerEventData> OnPointerEnterAsObservable(Node& n) { return PointerStream(n, IPointerHandler::Enter); }
Observable<PointerEventData> OnPointerExitAsObservable(Node& n) { return PointerStream(n, IPointerHandler::Exit); }
Observable<PointerEventData> OnPointerClickAsObservable(Node& n) { return PointerStream(n, IPointerHandler::Click); }
Observable<PointerEventData> OnBeginDragAsObservable(Node& n) { return PointerStream(n, IPointerHandler::BeginDrag); }
Observable<PointerEventData> OnDragAsObservable(Node& n) { return PointerStream(n, IPointerHandler::Drag); }
Observable<PointerEventData> OnEndDragAsObservable(Node& n) { return PointerStream(n, IPointerHandler::EndDrag); }

}  // namespace engine
