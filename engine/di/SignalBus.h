#pragma once
// Signals: small value types declared per container, optionally under an identifier (an enum
// value, an integer or a string), fired synchronously to every subscriber of that
// (type, identifier).
//
// Rules:
//   - Firing a signal this bus does not declare passes it to the parent bus (scene -> project);
//     firing one that no bus in the chain declares logs an error and delivers nothing.
//   - Firing a declared signal nobody listens to logs a warning, unless it was declared
//     OptionalSubscriber() (silent) or RequireSubscriber() (an error is logged).
//   - Subscribing looks the declaration up the same way; subscribing to an undeclared signal
//     throws SignalError. Dispose() (run when the context ends) drops every subscription made
//     through this bus, also those on the parent's declarations.
//   - A handler that unsubscribes itself or others during a fire is honoured at once.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/Roles.h"
#include "engine/di/SignalSubscription.h"
#include "engine/di/TypeName.h"

namespace engine::di {

class SignalError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

enum class MissingSubscriber { Warn, Optional, Require };

namespace detail {

struct SignalDeclaration {
    std::string description;  // "Tessel::SignalBackWindow (id Tessel::EWindowLayer#0)"
    MissingSubscriber missing = MissingSubscriber::Warn;
    std::vector<std::shared_ptr<SignalHandler>> handlers;
};

struct SignalId {
    std::string key;   // empty = no identifier
    std::string text;  // for messages
};

template <class Id>
SignalId MakeSignalId(const Id& id) {
    if constexpr (std::is_enum_v<Id>) {
        auto v = std::to_string(static_cast<long long>(id));
        return {TypeName<Id>() + "#" + v, TypeName<Id>() + "#" + v};
    } else if constexpr (std::is_integral_v<Id>) {
        auto v = std::to_string(static_cast<long long>(id));
        return {"int#" + v, v};
    } else {
        std::string s(id);
        return {"str#" + s, "\"" + s + "\""};
    }
}

}  // namespace detail

class SignalDeclarationOptions {
public:
    explicit SignalDeclarationOptions(detail::SignalDeclaration& d) : d_(d) {}
    SignalDeclarationOptions& OptionalSubscriber() {
        d_.missing = MissingSubscriber::Optional;
        return *this;
    }
    SignalDeclarationOptions& RequireSubscriber() {
        d_.missing = MissingSubscriber::Require;
        return *this;
    }

private:
    detail::SignalDeclaration& d_;
};

class SignalBus : public IDisposable {
public:
    explicit SignalBus(std::shared_ptr<SignalBus> parent = nullptr);
    ~SignalBus() override;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    const std::shared_ptr<SignalBus>& Parent() const { return parent_; }

    // Declaring the same (type, identifier) twice on one bus throws SignalError.
    template <class T>
    SignalDeclarationOptions DeclareSignal() {
        return Declare(typeid(T), TypeName<T>(), {});
    }
    template <class T, class Id>
    SignalDeclarationOptions DeclareSignal(const Id& id) {
        return Declare(typeid(T), TypeName<T>(), detail::MakeSignalId(id));
    }
    // Declared here or by an ancestor.
    template <class T>
    bool IsDeclared() const {
        return FindDeclaration(typeid(T), {}) != nullptr;
    }
    template <class T, class Id>
    bool IsDeclared(const Id& id) const {
        return FindDeclaration(typeid(T), detail::MakeSignalId(id).key) != nullptr;
    }

    template <class T>
    void Fire(const T& signal) {
        FireErased(typeid(T), TypeName<T>(), {}, &signal);
    }
    template <class T, class Id>
    void Fire(const T& signal, const Id& id) {
        FireErased(typeid(T), TypeName<T>(), detail::MakeSignalId(id), &signal);
    }

    // `handler` takes `const T&` or nothing.
    template <class T, class F>
    SignalSubscription Subscribe(F&& handler) {
        return SubscribeErased(typeid(T), TypeName<T>(), {}, Wrap<T>(std::forward<F>(handler)));
    }
    template <class T, class Id, class F>
    SignalSubscription Subscribe(const Id& id, F&& handler) {
        return SubscribeErased(typeid(T), TypeName<T>(), detail::MakeSignalId(id), Wrap<T>(std::forward<F>(handler)));
    }

    // Drops every subscription made through this bus.
    void Dispose() override;

private:
    using Key = std::pair<std::type_index, std::string>;

    template <class T, class F>
    static std::function<void(const void*)> Wrap(F&& handler) {
        if constexpr (std::is_invocable_v<F&, const T&>)
            return [h = std::forward<F>(handler)](const void* s) mutable { h(*static_cast<const T*>(s)); };
        else
            return [h = std::forward<F>(handler)](const void*) mutable { h(); };
    }

    SignalDeclarationOptions Declare(std::type_index type, const std::string& name, const detail::SignalId& id);
    std::shared_ptr<detail::SignalDeclaration> FindDeclaration(std::type_index type, const std::string& idKey) const;
    void FireErased(std::type_index type, const std::string& name, const detail::SignalId& id, const void* signal);
    SignalSubscription SubscribeErased(std::type_index type, const std::string& name, const detail::SignalId& id,
                                       std::function<void(const void*)> invoke);

    std::shared_ptr<SignalBus> parent_;
    std::map<Key, std::shared_ptr<detail::SignalDeclaration>> declarations_;
    struct Made {
        std::weak_ptr<detail::SignalHandler> handler;
        std::weak_ptr<detail::SignalDeclaration> declaration;
    };
    std::vector<Made> subscriptions_;
};

}  // namespace engine::di
