/*
 * Turns Bind statements into provider records inside a Container. Bind makes a provider with a
 * default way to build Impl, where there is one, and registers its contracts; the builder then
 * edits that same provider through a shared pointer. Objects travel as untyped shared pointers
 * that must hold an Impl address, and each contract carries a cast from there to its interface.
 */
#pragma once
// The fluent half of Container::Bind: contracts, scope, how the object is made, eagerness.
// Every call edits the binding in place, so a statement needs no final "commit".
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Factory.h"

namespace engine::di {

template <class Impl>
class BindingBuilder {
public:
    BindingBuilder(Container& container, std::shared_ptr<detail::Provider> provider)
        : container_(container), provider_(std::move(provider)) {}

    // Adds contracts this binding answers to.
    template <class... I>
    BindingBuilder& As() {
        (AddOne<I>(), ...);
        return *this;
    }
    template <class... I>
    BindingBuilder& As(InterfaceList<I...>) {
        return As<I...>();
    }

    BindingBuilder& AsTransient() {
        provider_->scope = detail::Scope::Transient;
        // Without a slot nothing is remembered, so each resolve builds a new object.
        provider_->slot.reset();
        return *this;
    }
    BindingBuilder& AsCached() {
        provider_->scope = detail::Scope::Cached;
        if (!provider_->slot) provider_->slot = std::make_shared<detail::InstanceSlot>();
        return *this;
    }
    BindingBuilder& AsSingle() {
        // The slot belongs to the concrete type within this container, so two AsSingle bindings of
        // Impl under different interfaces give one object.
        auto shared = container_.SingleSlot(std::type_index(typeid(Impl)));
        // Carries over an object given by an earlier FromInstance, unless the shared slot already
        // has one, which then wins.
        if (provider_->slot && provider_->slot->instance && !shared->instance)
            shared->instance = provider_->slot->instance;
        provider_->scope = detail::Scope::Single;
        provider_->slot = std::move(shared);
        return *this;
    }

    // `make(Container&)` returns a shared_ptr to Impl or to a class derived from it.
    template <class F>
    BindingBuilder& WithFactory(F make) {
        provider_->create = [make = std::move(make)](Container& c) -> std::shared_ptr<void> {
            // Converting to Impl first fixes the address behind the void pointer: with several
            // bases a derived object's address can differ from that of its Impl part, and the
            // later casts start from Impl.
            std::shared_ptr<Impl> made = make(c);
            return made;
        };
        return *this;
    }
    // Builds Impl from (Container&, args...) when it has such a constructor, else from (args...).
    template <class... A>
    BindingBuilder& WithArguments(A... args) {
        provider_->create = [args...](Container& c) -> std::shared_ptr<void> {
            if constexpr (std::is_constructible_v<Impl, Container&, const A&...>)
                return std::make_shared<Impl>(c, args...);
            else
                return std::make_shared<Impl>(args...);
        };
        return *this;
    }
    // Binds an existing object (cached, or shared with other AsSingle bindings of Impl).
    BindingBuilder& FromInstance(std::shared_ptr<Impl> instance) {
        // A transient binding has no slot to hold the object, so it becomes cached first.
        if (provider_->scope == detail::Scope::Transient) AsCached();
        provider_->slot->instance = std::static_pointer_cast<void>(std::move(instance));
        // Recorded as if built here, so the container also disposes of it and releases it.
        container_.AdoptInstance(*provider_);
        return *this;
    }
    // Created when the context starts instead of on first use.
    BindingBuilder& NonLazy() {
        provider_->nonLazy = true;
        return *this;
    }

private:
    template <class I>
    void AddOne() {
        static_assert(std::is_base_of_v<I, Impl> || std::is_same_v<I, Impl>,
                      "a binding's contract must be a base of its implementation");
        container_.AddContract(std::type_index(typeid(I)), TypeName<I>(),
                               detail::ContractEntry{provider_, [](const std::shared_ptr<void>& p) {
                                   return std::static_pointer_cast<void>(std::static_pointer_cast<I>(
                                       std::static_pointer_cast<Impl>(p)));
                               }});
    }

    Container& container_;
    std::shared_ptr<detail::Provider> provider_;
};

namespace detail {

template <class T, class = void>
struct InterfacesOf {
    using type = InterfaceList<>;
};
// A class opts in by declaring Interfaces; without it the list is empty and BindInterfacesTo adds
// no contract, though Start still sees the provider.
template <class T>
struct InterfacesOf<T, std::void_t<typename T::Interfaces>> {
    using type = typename T::Interfaces;
};

// Prefers a constructor taking the container, then a default one. With neither, create stays empty
// and resolving throws unless WithFactory, WithArguments or FromInstance fills the gap.
template <class Impl>
std::shared_ptr<Provider> MakeProvider(Container& container) {
    auto p = container.AddProvider(std::type_index(typeid(Impl)), TypeName<Impl>());
    if constexpr (std::is_constructible_v<Impl, Container&>)
        p->create = [](Container& c) -> std::shared_ptr<void> { return std::make_shared<Impl>(c); };
    else if constexpr (std::is_default_constructible_v<Impl>)
        p->create = [](Container&) -> std::shared_ptr<void> { return std::make_shared<Impl>(); };
    if constexpr (std::is_base_of_v<IInitializable, Impl>)
        p->asInitializable = [](void* o) -> IInitializable* { return static_cast<Impl*>(o); };
    if constexpr (std::is_base_of_v<IDisposable, Impl>)
        p->asDisposable = [](void* o) -> IDisposable* { return static_cast<Impl*>(o); };
    if constexpr (std::is_base_of_v<IPostInject, Impl>)
        p->asPostInject = [](void* o) -> IPostInject* { return static_cast<Impl*>(o); };
    return p;
}

}  // namespace detail

template <class T>
BindingBuilder<T> Container::Bind() {
    BindingBuilder<T> b(*this, detail::MakeProvider<T>(*this));
    b.template As<T>();
    return b;
}

template <class I, class Impl>
BindingBuilder<Impl> Container::Bind() {
    BindingBuilder<Impl> b(*this, detail::MakeProvider<Impl>(*this));
    b.template As<I>();
    return b;
}

template <class Impl>
BindingBuilder<Impl> Container::BindInterfacesTo() {
    BindingBuilder<Impl> b(*this, detail::MakeProvider<Impl>(*this));
    b.As(typename detail::InterfacesOf<Impl>::type{});
    return b;
}

template <class Impl>
BindingBuilder<Impl> Container::BindInterfacesAndSelfTo() {
    auto b = BindInterfacesTo<Impl>();
    b.template As<Impl>();
    return b;
}

template <class T, class... Args, class F>
void Container::BindFactory(F make) {
    Bind<Factory<T, Args...>>().AsSingle().WithFactory([make = std::move(make)](Container& c) {
        // The Factory keeps a raw pointer to the container holding this binding, so it must not be
        // used after that container is gone. make is given that container even when a child asked
        // for the factory.
        Container* owner = &c;
        return std::make_shared<Factory<T, Args...>>(
            [owner, make](Args... args) { return make(*owner, std::forward<Args>(args)...); });
    });
}

}  // namespace engine::di
