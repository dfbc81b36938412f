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
    if (!n || n->IsDestroyed()) return nullptr;
    for (const auto& c : n->Components())
        if (c.get() == component) return const_cast<C*>(component);
    return nullptr;
}

Observable<PointerEventData> PointerStream(Node& target, IPointerHandler::Kind kind) {
    NodeWeak weak = target.weak_from_this();
    return Observable<PointerEventData>([weak, kind](Observer<PointerEventData> o) -> Subscription {
        auto node = weak.lock();
        if (!node || node->IsDestroyed()) return {};
        auto* listener = node->GetComponent<PointerListener>();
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
    NodeWeak weak = button.GetNode().weak_from_this();
    Button* b = &button;
    return Observable<Unit>([weak, b](Observer<Unit> o) -> Subscription {
        auto* live = Resolve(weak, b);
        if (!live) return {};
        auto next = std::move(o.onNext);
        int id = live->AddClickListener([next] {
            if (next) next(Unit{});
        });
        return Subscription([weak, b, id] {
            if (auto* l = Resolve(weak, b)) l->RemoveClickListener(id);
        });
    });
}

Observable<float> OnValueChangedAsObservable(Slider& slider) {
    NodeWeak weak = slider.GetNode().weak_from_this();
    Slider* s = &slider;
    return Observable<float>([weak, s](Observer<float> o) -> Subscription {
        auto* live = Resolve(weak, s);
        if (!live) return {};
        auto next = std::move(o.onNext);
        int id = live->AddValueChangedListener([next](float v) {
            if (next) next(v);
        });
        return Subscription([weak, s, id] {
            if (auto* l = Resolve(weak, s)) l->RemoveValueChangedListener(id);
        });
    });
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
