#include "engine/input/PointerListener.h"

#include <vector>

namespace engine {

int PointerListener::Add(IPointerHandler::Kind kind, Callback callback) {
    int id = nextId_++;
    entries_[id] = {unsigned(kind), std::move(callback)};
    return id;
}

void PointerListener::Remove(int id) { entries_.erase(id); }
void PointerListener::RemoveAll() { entries_.clear(); }

unsigned PointerListener::HandledKinds() const {
    unsigned k = 0;
    for (auto& [id, e] : entries_) k |= e.kinds;
    return k;
}

void PointerListener::Fire(Kind kind, const PointerEventData& e) {
    // A listener may add or remove listeners (or destroy this component): work on ids and
    // look each one up again before calling it.
    std::vector<int> ids;
    for (auto& [id, entry] : entries_)
        if (entry.kinds & kind) ids.push_back(id);
    std::shared_ptr<bool> alive = alive_;
    for (int id : ids) {
        if (!*alive) return;
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        Callback cb = it->second.callback;  // the listener may remove itself while running
        if (cb) cb(e);
    }
}

}  // namespace engine
