#include "Glossbind/Utils/TextChangeWatcher.h"

#include <memory>
#include <string>
#include <vector>

#include "Glossbind/Utils/ComponentRef.h"
#include "engine/core/FrameHooks.h"
#include "engine/ui/Text.h"

namespace Glossbind {

namespace {

struct Entry {
    ComponentRef text;
    std::string seen;
    std::function<void()> onChange;
    bool alive = true;
};

std::vector<std::shared_ptr<Entry>>& Entries() {
    static std::vector<std::shared_ptr<Entry>> entries;
    return entries;
}

void Drop(const std::shared_ptr<Entry>& e) {
    e->alive = false;
    auto& v = Entries();
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == e) {
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
}

void EnsureHook() {
    static bool added = false;
    if (added) return;
    added = true;
    engine::FrameHooks::Add(engine::FramePhase::LateUpdate, 0, [](float) { TextChangeWatcher::Poll(); });
}

}  // namespace

engine::Subscription TextChangeWatcher::Watch(engine::Text& text, std::function<void()> onChange) {
    EnsureHook();
    auto e = std::make_shared<Entry>();
    e->text = ComponentRef(&text);
    e->seen = text.text;
    e->onChange = std::move(onChange);
    Entries().push_back(e);
    std::weak_ptr<Entry> weak = e;
    return engine::Subscription([weak] {
        if (auto e = weak.lock()) Drop(e);
    });
}

void TextChangeWatcher::Poll() {
    auto snapshot = Entries();  // callbacks may watch or unwatch
    for (auto& e : snapshot) {
        if (!e->alive) continue;
        auto* text = static_cast<engine::Text*>(e->text.Get());
        if (!text) {
            Drop(e);
            continue;
        }
        if (text->text == e->seen) continue;
        e->seen = text->text;
        if (e->onChange) e->onChange();
        if (!e->alive) continue;
        if (auto* after = static_cast<engine::Text*>(e->text.Get())) e->seen = after->text;
    }
}

size_t TextChangeWatcher::WatchCount() { return Entries().size(); }

}  // namespace Glossbind
