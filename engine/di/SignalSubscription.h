#pragma once
// A handler's registration on a signal bus. Move-only; disposing it or letting it go out of
// scope unsubscribes (safe even after the bus is gone).
#include <functional>
#include <memory>

#include "engine/reactive/Subscription.h"

namespace engine::di {

namespace detail {
struct SignalHandler {
    std::function<void(const void*)> invoke;
    bool alive = true;
};
struct SignalDeclaration;
void Unsubscribe(const std::weak_ptr<SignalHandler>& handler, const std::weak_ptr<SignalDeclaration>& declaration);
}  // namespace detail

class [[nodiscard]] SignalSubscription {
public:
    SignalSubscription() = default;
    SignalSubscription(std::weak_ptr<detail::SignalHandler> handler, std::weak_ptr<detail::SignalDeclaration> decl)
        : handler_(std::move(handler)), declaration_(std::move(decl)) {}
    ~SignalSubscription() { Dispose(); }
    SignalSubscription(SignalSubscription&& other) noexcept
        : handler_(std::move(other.handler_)), declaration_(std::move(other.declaration_)) {
        other.handler_.reset();
        other.declaration_.reset();
    }
    SignalSubscription& operator=(SignalSubscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            handler_ = std::move(other.handler_);
            declaration_ = std::move(other.declaration_);
            other.handler_.reset();
            other.declaration_.reset();
        }
        return *this;
    }
    SignalSubscription(const SignalSubscription&) = delete;
    SignalSubscription& operator=(const SignalSubscription&) = delete;

    void Dispose() {
        detail::Unsubscribe(handler_, declaration_);
        handler_.reset();
        declaration_.reset();
    }
    // Hands the registration to a reactive Subscription, so that it can join a controller's
    // SubscriptionSet: `_disposables += bus.Subscribe<SignalX>(...);`
    operator engine::Subscription() && { return ToSubscription(); }
    engine::Subscription ToSubscription() {
        auto handler = std::move(handler_);
        auto declaration = std::move(declaration_);
        handler_.reset();
        declaration_.reset();
        return engine::Subscription([handler, declaration] { detail::Unsubscribe(handler, declaration); });
    }

    bool IsActive() const {
        auto h = handler_.lock();
        return h && h->alive;
    }

private:
    std::weak_ptr<detail::SignalHandler> handler_;
    std::weak_ptr<detail::SignalDeclaration> declaration_;
};

}  // namespace engine::di
