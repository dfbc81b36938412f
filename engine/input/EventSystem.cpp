#include "engine/input/EventSystem.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

using Kind = IPointerHandler::Kind;
constexpr unsigned kDragKinds = IPointerHandler::BeginDrag | IPointerHandler::Drag | IPointerHandler::EndDrag;
constexpr double kDoubleClickSeconds = 0.3;

struct Finger {
    Vec2 position;
    Vec2 pressPosition;
    float pressTime = 0;
    NodeWeak hit;                      // under the finger now
    std::vector<NodeWeak> hoverChain;  // hit and its ancestors, as entered
    NodeWeak press;                    // took the Down (or would take the click)
    NodeWeak drag;                     // nearest drag handler at the press
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
};

struct LastClick {
    double time = -1;
    NodeWeak node;
    int count = 0;
};

struct State {
    std::map<int, Finger> fingers;
    std::map<int, LastClick> lastClicks;
    EventSystem::RaycastFilter filter;
    float scale = 1;  // of the canvas being dispatched
    // Bumped by Reset: a handler may reset input while we are still dispatching.
    unsigned generation = 0;
};

State& S() {
    static State s;
    return s;
}

bool NodeHandles(const Node& n, unsigned kinds) {
    if (n.IsDestroyed()) return false;
    for (auto& c : n.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        auto* h = dynamic_cast<IPointerHandler*>(c.get());
        if (h && (h->HandledKinds() & kinds)) return true;
    }
    return false;
}

Node* NearestHandler(Node* from, unsigned kinds) {
    for (Node* n = from; n; n = n->Parent())
        if (NodeHandles(*n, kinds)) return n;
    return nullptr;
}

void Deliver(IPointerHandler& h, Kind kind, const PointerEventData& e) {
    switch (kind) {
        case IPointerHandler::Down: h.OnPointerDown(e); break;
        case IPointerHandler::Up: h.OnPointerUp(e); break;
        case IPointerHandler::Enter: h.OnPointerEnter(e); break;
        case IPointerHandler::Exit: h.OnPointerExit(e); break;
        case IPointerHandler::Click: h.OnPointerClick(e); break;
        case IPointerHandler::BeginDrag: h.OnBeginDrag(e); break;
        case IPointerHandler::Drag: h.OnDrag(e); break;
        case IPointerHandler::EndDrag: h.OnEndDrag(e); break;
        default: break;
    }
}

// Every handler component of the node that takes this kind receives it.
void Send(Node* node, Kind kind, const PointerEventData& e) {
    if (!node || node->IsDestroyed()) return;
    NodePtr keep = node->SharedFromThis();
    std::vector<Component*> targets;
    for (auto& c : node->Components())
        if (dynamic_cast<IPointerHandler*>(c.get())) targets.push_back(c.get());
    for (Component* c : targets) {
        // A handler may remove components or destroy the node while we go.
        auto& now = node->Components();
        bool present = std::any_of(now.begin(), now.end(), [&](auto& p) { return p.get() == c; });
        if (!present || !c->IsActiveAndEnabled() || node->IsDestroyed()) continue;
        auto* h = dynamic_cast<IPointerHandler*>(c);
        if (h->HandledKinds() & kind) Deliver(*h, kind, e);
    }
}

Node* RaycastNode(Node& n, Vec2 world, const EventSystem::RaycastFilter& filter) {
    if (!n.IsActiveSelf() || n.IsDestroyed()) return nullptr;
    for (auto& c : n.Components()) {
        auto* g = dynamic_cast<CanvasGroup*>(c.get());
        if (g && g->IsEnabled() && !g->blocksRaycasts) return nullptr;
    }
    // Later siblings and children draw on top, so they are tried first.
    auto& children = n.Children();
    for (size_t i = children.size(); i-- > 0;) {
        NodePtr child = children[i];
        if (Node* hit = RaycastNode(*child, world, filter)) return hit;
    }
    auto& comps = n.Components();
    for (size_t i = comps.size(); i-- > 0;) {
        auto* g = dynamic_cast<Graphic*>(comps[i].get());
        if (!g || !g->IsEnabled() || !g->raycastTarget) continue;
        if (!g->HitTest(world)) continue;
        if (filter && !filter(n)) continue;
        return &n;
    }
    return nullptr;
}

PointerEventData MakeData(int id, const Finger& f, Vec2 delta) {
    PointerEventData e;
    e.pointerId = id;
    e.position = f.position;
    e.delta = delta;
    e.pressPosition = f.pressPosition;
    e.pressTarget = f.press.lock().get();
    e.currentTarget = f.hit.lock().get();
    e.dragging = f.dragging;
    e.pressTime = f.pressTime;
    e.clickCount = f.clickCount;
    float scale = S().scale > 0 ? S().scale : 1;
    e.worldPosition = f.position / scale;
    e.worldDelta = delta / scale;
    return e;
}

// Finds the finger again after a dispatch; null when a handler reset the input.
Finger* Refind(int id, unsigned generation) {
    auto& s = S();
    if (s.generation != generation) return nullptr;
    auto it = s.fingers.find(id);
    return it == s.fingers.end() ? nullptr : &it->second;
}

// Exit to the nodes that are no longer under the finger, Enter to those that now are;
// a common ancestor stays entered.
bool UpdateHover(int id, Node* newHit, Vec2 delta) {
    unsigned gen = S().generation;
    Finger* f = Refind(id, gen);
    if (!f) return false;
    std::vector<NodePtr> newChain;
    for (Node* n = newHit; n; n = n->Parent()) newChain.push_back(n->SharedFromThis());
    std::vector<NodePtr> oldChain;
    for (auto& w : f->hoverChain)
        if (auto p = w.lock()) oldChain.push_back(p);
    f->hit = newHit ? newHit->weak_from_this() : NodeWeak{};
    f->hoverChain.clear();
    for (auto& p : newChain) f->hoverChain.push_back(p);
    // `kind` to every node of `chain` that is not in `other`; false once the finger is gone.
    auto sendToNodesNotIn = [&](const std::vector<NodePtr>& chain, const std::vector<NodePtr>& other, Kind kind) {
        for (auto& p : chain) {
            if (std::find(other.begin(), other.end(), p) != other.end()) continue;
            Send(p.get(), kind, MakeData(id, *f, delta));
            if (!(f = Refind(id, gen))) return false;
        }
        return true;
    };
    return sendToNodesNotIn(oldChain, newChain, IPointerHandler::Exit) &&
           sendToNodesNotIn(newChain, oldChain, IPointerHandler::Enter);
}

// Dispatching for `canvas` starts: positions are converted with its scale. Returns the
// generation that Refind checks.
unsigned BeginDispatch(const Canvas& canvas) {
    S().scale = canvas.ScaleFactor();
    return S().generation;
}

// The finger that is down as `id`, moved to `pos`, with the way it went in `delta`; null
// when no such finger is down.
Finger* MoveFinger(int id, unsigned generation, Vec2 pos, Vec2& delta) {
    Finger* f = Refind(id, generation);
    if (!f) return nullptr;
    delta = pos - f->position;
    f->position = pos;
    return f;
}

}  // namespace

Node* EventSystem::Raycast(const Canvas& canvas, Vec2 screenPosition) {
    return RaycastNode(canvas.Root(), canvas.ScreenToWorld(screenPosition), S().filter);
}

void EventSystem::SetRaycastFilter(RaycastFilter filter) { S().filter = std::move(filter); }

void EventSystem::PointerDown(Canvas& canvas, int id, Vec2 pos) {
    auto& s = S();
    unsigned gen = BeginDispatch(canvas);
    s.fingers.erase(id);  // a finger that never lifted starts over
    Finger& fresh = s.fingers[id];
    fresh.position = pos;
    fresh.pressPosition = pos;
    fresh.pressTime = float(Time::time);
    Node* hit = Raycast(canvas, pos);
    if (!UpdateHover(id, hit, {})) return;
    Finger* f = Refind(id, gen);
    if (!f) return;
    hit = f->hit.lock().get();  // an Enter handler may have destroyed it
    Node* press = NearestHandler(hit, IPointerHandler::Down);
    if (!press) press = NearestHandler(hit, IPointerHandler::Click);
    Node* drag = NearestHandler(hit, kDragKinds);
    f->press = press ? press->weak_from_this() : NodeWeak{};
    f->drag = drag ? drag->weak_from_this() : NodeWeak{};
    f->eligibleForClick = true;
    f->dragging = false;
    LastClick& last = s.lastClicks[id];
    bool repeat = press && last.node.lock().get() == press && Time::time - last.time < kDoubleClickSeconds;
    f->clickCount = repeat ? last.count + 1 : 1;
    Send(press, IPointerHandler::Down, MakeData(id, *f, {}));
}

void EventSystem::PointerMove(Canvas& canvas, int id, Vec2 pos) {
    unsigned gen = BeginDispatch(canvas);
    Vec2 delta;
    Finger* f = MoveFinger(id, gen, pos, delta);
    if (!f) return;
    if (!UpdateHover(id, Raycast(canvas, pos), delta)) return;
    if (!(f = Refind(id, gen))) return;
    NodePtr drag = f->drag.lock();
    if (!drag) return;
    if (!f->dragging && (pos - f->pressPosition).LengthSquared() >= kDragThreshold * kDragThreshold) {
        f->dragging = true;
        NodePtr press = f->press.lock();
        if (press != drag) {
            // The press belongs to another element: it lets go and will not click.
            f->eligibleForClick = false;
            PointerEventData e = MakeData(id, *f, delta);
            f->press.reset();
            Send(press.get(), IPointerHandler::Up, e);
            if (!(f = Refind(id, gen))) return;
        }
        Send(drag.get(), IPointerHandler::BeginDrag, MakeData(id, *f, delta));
        if (!(f = Refind(id, gen))) return;
    }
    if (f->dragging) Send(drag.get(), IPointerHandler::Drag, MakeData(id, *f, delta));
}

void EventSystem::PointerStay(Canvas& canvas, int id) {
    Finger* f = Refind(id, BeginDispatch(canvas));
    if (!f) return;
    UpdateHover(id, Raycast(canvas, f->position), {});
}

void EventSystem::PointerUp(Canvas& canvas, int id, Vec2 pos) {
    auto& s = S();
    unsigned gen = BeginDispatch(canvas);
    Vec2 delta;
    Finger* f = MoveFinger(id, gen, pos, delta);
    if (!f) return;
    Node* hit = Raycast(canvas, pos);
    f->hit = hit ? hit->weak_from_this() : NodeWeak{};
    NodePtr press = f->press.lock();
    NodePtr drag = f->drag.lock();
    Send(press.get(), IPointerHandler::Up, MakeData(id, *f, delta));
    if (!(f = Refind(id, gen))) return;
    Node* clickHandler = NearestHandler(f->hit.lock().get(), IPointerHandler::Click);
    if (press && f->eligibleForClick && clickHandler == press.get()) {
        LastClick& last = s.lastClicks[id];
        last = {Time::time, press, f->clickCount};
        Send(press.get(), IPointerHandler::Click, MakeData(id, *f, delta));
        if (!(f = Refind(id, gen))) return;
    }
    if (f->dragging) {
        PointerEventData e = MakeData(id, *f, delta);
        f->dragging = false;
        Send(drag.get(), IPointerHandler::EndDrag, e);
        if (!(f = Refind(id, gen))) return;
    }
    f->press.reset();
    f->eligibleForClick = false;
    if (!UpdateHover(id, nullptr, delta)) return;
    s.fingers.erase(id);
}

bool EventSystem::IsPointerOverElement(int id) {
    auto& s = S();
    auto it = s.fingers.find(id);
    return it != s.fingers.end() && !it->second.hit.expired();
}

void EventSystem::Reset() {
    auto& s = S();
    s.fingers.clear();
    s.lastClicks.clear();
    ++s.generation;
}

}  // namespace engine
