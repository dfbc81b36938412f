#pragma once
// A stream of values that callers subscribe to. An Observable is a recipe: each Subscribe
// connects one observer to the source (a subject, a button's clicks, a timer ...), and the
// returned Subscription disconnects it.
//
//   SubscriptionSet subs;
//   subs += button.OnClick().Subscribe([this] { HandlerPlayClick(); });
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/reactive/Subscription.h"

namespace engine {

// The value of streams that carry no data (clicks, timer ticks).
struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;
};

template <class T>
class Observable {
public:
    using SubscribeFn = std::function<Subscription(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    // onNext takes the value or nothing; onCompleted runs once when the stream ends.
    template <class F>
    [[nodiscard]] Subscription Subscribe(F&& onNext, std::function<void()> onCompleted = {}) const {
        if (!subscribe_) return {};
        Observer<T> o;
        if constexpr (std::is_invocable_v<F&, const T&>) {
            o.onNext = std::forward<F>(onNext);
        } else {
            static_assert(std::is_invocable_v<F&>, "onNext takes the value or nothing");
            o.onNext = [f = std::forward<F>(onNext)](const T&) mutable { f(); };
        }
        o.onCompleted = std::move(onCompleted);
        return subscribe_(std::move(o));
    }

    // Only the values for which pred holds.
    template <class Pred>
    Observable Where(Pred pred) const {
        auto source = subscribe_;
        return Observable([source, pred](Observer<T> o) -> Subscription {
            if (!source) return {};
            auto next = o.onNext;
            return source(Observer<T>{[next, pred](const T& v) {
                                          if (pred(v)) next(v);
                                      },
                                      o.onCompleted});
        });
    }

    // Each value mapped through fn.
    template <class Fn, class U = std::decay_t<std::invoke_result_t<Fn&, const T&>>>
    Observable<U> Select(Fn fn) const {
        auto source = subscribe_;
        return Observable<U>([source, fn](Observer<U> o) -> Subscription {
            if (!source) return {};
            auto next = o.onNext;
            return source(Observer<T>{[next, fn](const T& v) { next(fn(v)); }, o.onCompleted});
        });
    }

    // The first n values, then the stream completes and lets go of its source.
    Observable Take(int n) const {
        auto source = subscribe_;
        return Observable([source, n](Observer<T> o) -> Subscription {
            if (!source || n <= 0) {
                if (o.onCompleted) o.onCompleted();
                return {};
            }
            struct State {
                int left;
                bool done = false;
                Subscription upstream;
            };
            auto state = std::make_shared<State>();
            state->left = n;
            std::weak_ptr<State> weak = state;
            state->upstream = source(Observer<T>{
                [weak, o](const T& v) {
                    auto s = weak.lock();
                    if (!s || s->done) return;
                    bool last = --s->left == 0;
                    if (last) s->done = true;
                    if (o.onNext) o.onNext(v);
                    if (last) {
                        if (o.onCompleted) o.onCompleted();
                        s->upstream.Dispose();
                    }
                },
                [weak, o] {
                    auto s = weak.lock();
                    if (!s || s->done) return;
                    s->done = true;
                    if (o.onCompleted) o.onCompleted();
                }});
            if (state->done) state->upstream.Dispose();  // the source gave all n at once
            return Subscription([state] { state->upstream.Dispose(); });
        });
    }
    Observable First() const { return Take(1); }

    bool IsValid() const { return static_cast<bool>(subscribe_); }

private:
    SubscribeFn subscribe_;
};

}  // namespace engine
