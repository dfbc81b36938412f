#pragma once
// Dependency-injection container. Bindings are written in installers with explicit factories
// (there is no reflection), resolved by type, and a container sees its parent's bindings
// (project container -> scene container).
//
//   c.Bind<ISoundService, SoundService>().AsSingle().WithFactory([](Container& c) {
//       return std::make_shared<SoundService>(c.Resolve<IAudioManagerSelect>()); });
//   c.BindInterfacesAndSelfTo<MenuManager>().AsSingle();   // uses MenuManager::Interfaces
//
// Scopes: transient (the default: a new object per resolve), cached (one object per binding
// statement) and single (one object per concrete type in this container, shared by every
// statement that binds it AsSingle). Objects whose concrete type is IInitializable /
// IDisposable take those roles when they are cached or single.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/ResolveError.h"
#include "engine/di/Roles.h"
#include "engine/di/TypeName.h"

namespace engine::di {

template <class Impl>
class BindingBuilder;

namespace detail {

enum class Scope { Transient, Cached, Single };

struct InstanceSlot {
    std::shared_ptr<void> instance;  // points at the concrete type
    bool creating = false;
};

struct Provider {
    std::type_index concrete{typeid(void)};
    const std::string* concreteName = nullptr;
    Scope scope = Scope::Transient;
    std::function<std::shared_ptr<void>(Container&)> create;  // returns the concrete type
    std::shared_ptr<InstanceSlot> slot;                       // cached and single
    bool nonLazy = false;
    bool creating = false;
    size_t index = 0;  // binding order within the container
    IInitializable* (*asInitializable)(void*) = nullptr;
    IDisposable* (*asDisposable)(void*) = nullptr;
    IPostInject* (*asPostInject)(void*) = nullptr;
};

struct ContractEntry {
    std::shared_ptr<Provider> provider;
    // From the concrete pointer to the contract's subobject.
    std::shared_ptr<void> (*cast)(const std::shared_ptr<void>&);
};

}  // namespace detail

class Container {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return parent_; }

    // Binds T to itself.
    template <class T>
    BindingBuilder<T> Bind();
    // Binds the contract I to the implementation Impl.
    template <class I, class Impl>
    BindingBuilder<Impl> Bind();
    // Binds Impl under every interface in Impl::Interfaces (an InterfaceList).
    template <class Impl>
    BindingBuilder<Impl> BindInterfacesTo();
    // As BindInterfacesTo, and under Impl itself.
    template <class Impl>
    BindingBuilder<Impl> BindInterfacesAndSelfTo();
    // Binds Factory<T, Args...>, whose Create calls `make` with this container.
    template <class T, class... Args, class F>
    void BindFactory(F make);

    // Initialisation order of objects of concrete type T bound in this container (default 0).
    template <class T>
    void BindExecutionOrder(int order) {
        executionOrders_[std::type_index(typeid(T))] = order;
    }

    // Throws ResolveError (naming T) when nothing is bound, or when this container binds T
    // more than once.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), TypeName<T>(), true));
    }
    // Null when nothing is bound.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), TypeName<T>(), false));
    }
    // Every binding of T here and in the parents, this container's first, in binding order.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> out;
        for (auto& p : ResolveAllErased(typeid(T))) out.push_back(std::static_pointer_cast<T>(p));
        return out;
    }
    template <class T>
    bool HasBinding() const {
        return HasBindingErased(typeid(T));
    }
    template <class T>
    bool HasLocalBinding() const {
        return contracts_.count(std::type_index(typeid(T))) > 0;
    }

    // Creates the non-lazy objects and every initializable one (binding order), then calls
    // Initialize by execution order. Runs once.
    void Start();
    // Disposes the disposable objects in reverse creation order, then releases every object
    // this container made, newest first. Runs once; resolving afterwards is an error.
    void Dispose();
    bool IsStarted() const { return started_; }
    bool IsDisposed() const { return disposed_; }

    // Used by BindingBuilder.
    std::shared_ptr<detail::Provider> AddProvider(std::type_index concrete, const std::string& name);
    void AddContract(std::type_index contract, const std::string& name, detail::ContractEntry entry);
    std::shared_ptr<detail::InstanceSlot> SingleSlot(std::type_index concrete);
    // Records an instance put into a slot from outside (FromInstance).
    void AdoptInstance(detail::Provider& provider);

private:
    std::shared_ptr<void> ResolveErased(std::type_index type, const std::string& name, bool required);
    std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index type);
    bool HasBindingErased(std::type_index type) const;
    std::shared_ptr<void> Instance(detail::Provider& provider);
    void RecordCreated(detail::Provider& provider, const std::shared_ptr<void>& instance);
    int ExecutionOrder(std::type_index concrete) const;

    struct Created {
        std::shared_ptr<detail::InstanceSlot> slot;  // null for transients kept for Start
        std::shared_ptr<void> owned;
        IDisposable* disposable = nullptr;
    };

    Container* parent_;
    std::vector<std::shared_ptr<detail::Provider>> providers_;
    std::unordered_map<std::type_index, std::vector<detail::ContractEntry>> contracts_;
    std::unordered_map<std::type_index, std::shared_ptr<detail::InstanceSlot>> singles_;
    std::unordered_map<std::type_index, int> executionOrders_;
    std::vector<Created> created_;
    bool started_ = false;
    bool disposed_ = false;
};

}  // namespace engine::di

#include "engine/di/Binding.h"
