/*
 * Polls watched texts once a frame and runs a callback when one differs from its last seen value.
 * Watch stores an entry in a shared list and returns a subscription that removes it; Poll
 * compares, notifies, and drops entries whose text is gone. The first Watch installs the frame
 * hook.
 */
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
    // Cleared by Drop, so a Poll still walking its snapshot skips an entry removed by an earlier
    // callback.
    bool alive = true;
};

struct State {
    std::vector<std::shared_ptr<Entry>> entries;
};

// Shared, so that a subscription ended during the program's exit (a context torn down after
// this file's statics) finds the state gone instead of touching a destroyed vector.
const std::shared_ptr<State>& GetState() {
    static const std::shared_ptr<State> state = std::make_shared<State>();
    return state;
}

std::vector<std::shared_ptr<Entry>>& Entries() { return GetState()->entries; }

void Drop(State& state, const std::shared_ptr<Entry>& e) {
    e->alive = false;
    auto& v = state.entries;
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
    // The current text counts as seen, so watching alone triggers no callback.
    e->seen = text.text;
    e->onChange = std::move(onChange);
    Entries().push_back(e);
    std::weak_ptr<Entry> weak = e;
    std::weak_ptr<State> weakState = GetState();
    // Weak captures keep neither the entry nor the list alive, and ending a watch that Poll
    // already dropped does nothing.
    return engine::Subscription([weak, weakState] {
        auto state = weakState.lock();
        auto e = weak.lock();
        if (state && e) Drop(*state, e);
    });
}

void TextChangeWatcher::Poll() {
    auto snapshot = Entries();  // callbacks may watch or unwatch
    for (auto& e : snapshot) {
        if (!e->alive) continue;
        auto* text = static_cast<engine::Text*>(e->text.Get());
        if (!text) {
            Drop(*GetState(), e);
            continue;
        }
        if (text->text == e->seen) continue;
        // Stored before the callback, so a Poll made from inside it does not report the same
        // change again.
        e->seen = text->text;
        if (e->onChange) e->onChange();
        if (!e->alive) continue;
        // The callback may replace a pattern with its translation; taking that result as seen
        // stops it from firing again next frame. The text is fetched anew because the callback may
        // have destroyed its node.
        if (auto* after = static_cast<engine::Text*>(e->text.Get())) e->seen = after->text;
    }
}

size_t TextChangeWatcher::WatchCount() { return Entries().size(); }

}  // namespace Glossbind
