#pragma once
// A bare canvas whose screen matches the design size (1 pixel = 1 canvas unit), boxes
// that catch the pointer, and a recorder of the pointer events they receive.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace testsupport {

inline const char* KindName(engine::IPointerHandler::Kind k) {
    using K = engine::IPointerHandler;
    switch (k) {
        case K::Down: return "down";
        case K::Up: return "up";
        case K::Enter: return "enter";
        case K::Exit: return "exit";
        case K::Click: return "click";
        case K::BeginDrag: return "begindrag";
        case K::Drag: return "drag";
        case K::EndDrag: return "enddrag";
        default: return "?";
    }
}

class PointerFixture {
public:
    PointerFixture() {
        canvas.SetScreenSize(2560, 1440);
        engine::Input::Reset();
        engine::Input::SetMultiTouchEnabled(true);
        engine::EventSystem::SetRaycastFilter({});
        engine::Time::Reset();
    }
    ~PointerFixture() {
        engine::Input::Reset();
        engine::EventSystem::SetRaycastFilter({});
        engine::DestroyQueue::Clear();
    }

    // A box with its lower-left corner at (x, y) in its parent, catching the pointer.
    engine::Node& Box(engine::Node& parent, const std::string& name, float x, float y, float w, float h,
                      bool graphic = true) {
        auto n = engine::Node::Create(name);
        n->anchorMin = n->anchorMax = {0, 0};
        n->pivot = {0, 0};
        n->anchoredPosition = {x, y};
        n->sizeDelta = {w, h};
        if (graphic) n->AddComponent<engine::Graphic>();
        parent.AddChild(n);
        return *n;
    }
    engine::Node& Box(const std::string& name, float x, float y, float w, float h) {
        return Box(canvas.Root(), name, x, y, w, h);
    }

    // Records "name:kind" for the given kinds arriving at this node.
    void Record(engine::Node& n, unsigned kinds = engine::IPointerHandler::All) {
        auto* l = n.GetComponent<engine::PointerListener>();
        if (!l) l = n.AddComponent<engine::PointerListener>();
        std::string name = n.Name();
        for (unsigned bit = 1; bit <= 128; bit <<= 1) {
            if (!(kinds & bit)) continue;
            auto kind = engine::IPointerHandler::Kind(bit);
            l->Add(kind, [this, name, kind](const engine::PointerEventData& e) {
                events.push_back(name + ":" + KindName(kind));
                data.push_back(e);
            });
        }
    }

    // One frame of the loop: queued input is processed, time moves on.
    void Frame() {
        engine::Input::ProcessFrame(canvas);
        engine::DestroyQueue::Flush(1.0f / 60);
        engine::Time::time += 1.0 / 60;
        ++engine::Time::frameCount;
    }
    void Down(float x, float y, int finger = 0) { engine::Input::FeedDown(finger, {x, y}); Frame(); }
    void Move(float x, float y, int finger = 0) { engine::Input::FeedMove(finger, {x, y}); Frame(); }
    void Up(float x, float y, int finger = 0) { engine::Input::FeedUp(finger, {x, y}); Frame(); }
    void Tap(float x, float y) { Down(x, y); Up(x, y); }

    engine::Canvas canvas;
    std::vector<std::string> events;
    std::vector<engine::PointerEventData> data;
};

}  // namespace testsupport
