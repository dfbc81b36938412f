#pragma once
// A stream that the owner pushes values into. Observers added or removed while a value is
// being delivered take effect from the next value; a subject destroyed while delivering
// finishes the delivery safely.
#include <memory>
#include <vector>

#include "engine/reactive/Observable.h"

namespace engine {

template <class T>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        if (state_->completed) return;
        auto state = state_;  // keeps the list alive if a callback destroys this subject
        auto snapshot = state->entries;
        for (auto& e : snapshot)
            if (e->alive && e->observer.onNext) e->observer.onNext(value);
    }
    // Ends the stream: every observer's onCompleted runs, later subscribers complete at once.
    void OnCompleted() {
        if (state_->completed) return;
        auto state = state_;
        state->completed = true;
        auto snapshot = std::move(state->entries);
        state->entries.clear();
        for (auto& e : snapshot) {
            if (!e->alive) continue;
            e->alive = false;
            if (e->observer.onCompleted) e->observer.onCompleted();
        }
    }

    template <class F>
    [[nodiscard]] Subscription Subscribe(F&& onNext, std::function<void()> onCompleted = {}) const {
        return AsObservable().Subscribe(std::forward<F>(onNext), std::move(onCompleted));
    }

    Observable<T> AsObservable() const {
        std::weak_ptr<State> weak = state_;
        return Observable<T>([weak](Observer<T> o) -> Subscription {
            auto state = weak.lock();
            if (!state) return {};
            if (state->completed) {
                if (o.onCompleted) o.onCompleted();
                return {};
            }
            auto entry = std::make_shared<Entry>();
            entry->observer = std::move(o);
            state->entries.push_back(entry);
            std::weak_ptr<Entry> weakEntry = entry;
            return Subscription([weak, weakEntry] {
                auto e = weakEntry.lock();
                if (!e) return;
                e->alive = false;
                if (auto s = weak.lock()) {
                    auto& v = s->entries;
                    for (size_t i = 0; i < v.size(); ++i)
                        if (v[i] == e) {
                            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                            break;
                        }
                }
            });
        });
    }

    size_t ObserverCount() const { return state_->entries.size(); }
    bool IsCompleted() const { return state_->completed; }

private:
    struct Entry {
        Observer<T> observer;
        bool alive = true;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        bool completed = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
