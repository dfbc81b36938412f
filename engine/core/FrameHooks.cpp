/*
 * Keeps the hooks of all phases in one list sorted by order, and each Run calls those of its phase
 * from a copy. A hook added or removed during a Run therefore takes effect from the next one.
 */
#include "engine/core/FrameHooks.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
struct Entry {
    int id;
    FramePhase phase;
    int order;
    FrameHooks::Hook hook;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> e;
    return e;
}
int g_nextId = 1;
}  // namespace

int FrameHooks::Add(FramePhase phase, int order, Hook hook) {
    auto& e = Entries();
    int id = g_nextId++;
    Entry entry{id, phase, order, std::move(hook)};
    // upper_bound lands after equal orders, so ties run in the order they were added: a second 5
    // added to 0, 5, 9 goes just before the 9.
    auto pos = std::upper_bound(e.begin(), e.end(), entry,
                                [](const Entry& a, const Entry& b) { return a.order < b.order; });
    e.insert(pos, std::move(entry));
    return id;
}

void FrameHooks::Remove(int id) {
    auto& e = Entries();
    e.erase(std::remove_if(e.begin(), e.end(), [&](const Entry& x) { return x.id == id; }), e.end());
}

void FrameHooks::Run(FramePhase phase, float deltaTime) {
    // Copy: hooks may register other hooks while running.
    std::vector<Entry> snapshot = Entries();
    for (auto& e : snapshot)
        if (e.phase == phase) e.hook(deltaTime);
}

}  // namespace engine
