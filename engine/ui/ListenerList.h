#pragma once
// Callbacks by id, safe to add or remove while firing, and safe when a callback destroys
// the owner of the list.
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class ListenerList {
public:
    using Callback = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { *alive_ = false; }

    int Add(Callback callback) {
        int id = nextId_++;
        callbacks_[id] = std::move(callback);
        return id;
    }
    void Remove(int id) { callbacks_.erase(id); }
    void Clear() { callbacks_.clear(); }
    bool Empty() const { return callbacks_.empty(); }

    // Runs the callbacks present when firing starts, in the order they were added; one
    // removed meanwhile is skipped.
    void Fire(Args... args) {
        std::vector<int> ids;
        for (auto& [id, cb] : callbacks_) ids.push_back(id);
        std::shared_ptr<bool> alive = alive_;
        for (int id : ids) {
            if (!*alive) return;
            auto it = callbacks_.find(id);
            if (it == callbacks_.end()) continue;
            Callback cb = it->second;
            if (cb) cb(args...);
        }
    }

private:
    std::map<int, Callback> callbacks_;
    int nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
