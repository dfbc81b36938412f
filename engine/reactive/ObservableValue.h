#pragma once
// A current value plus change notifications (the state services expose).
//
// Set notifies only when the new value differs from the current one. Subscribe reports
// changes only — it does not call back with the current value; read Value() for that, or use
// SubscribeWithCurrent, which calls once at once and then on every change.
// An observer that sets the value again while the others are being told makes the newer
// value win: observers not yet told of the older value hear only the newer one, so the last
// value every observer hears is the current one.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/reactive/Subject.h"

namespace engine {

template <class T>
class ObservableValue {
public:
    ObservableValue() = default;
    explicit ObservableValue(T initial) : value_(std::move(initial)) {}
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    const T& Value() const { return value_; }
    void Set(T value) {
        if (value_ == value) return;
        value_ = std::move(value);
        changes_.OnNext(Change{value_, ++*version_});
    }

    template <class F>
    [[nodiscard]] Subscription Subscribe(F&& onChange) const {
        return AsObservable().Subscribe(std::forward<F>(onChange));
    }
    template <class F>
    [[nodiscard]] Subscription SubscribeWithCurrent(F onChange) const {
        T current = value_;
        if constexpr (std::is_invocable_v<F&, const T&>) onChange(current);
        else onChange();
        return AsObservable().Subscribe(std::move(onChange));
    }
    // The change stream, for Where/Select/Take.
    Observable<T> AsObservable() const {
        auto source = changes_.AsObservable();
        std::weak_ptr<std::uint64_t> version = version_;
        return Observable<T>([source, version](Observer<T> o) {
            auto next = std::move(o.onNext);
            return source.Subscribe([next, version](const Change& c) {
                auto v = version.lock();
                if (v && *v == c.version && next) next(c.value);  // skip a value already overtaken
            });
        });
    }

private:
    struct Change {
        T value;
        std::uint64_t version;
    };
    T value_{};
    std::shared_ptr<std::uint64_t> version_ = std::make_shared<std::uint64_t>(0);
    Subject<Change> changes_;
};

}  // namespace engine
