/*
 * Finds bindings by type, builds and keeps their objects, and runs their start and end. A resolve
 * climbs from this container to its parents, and the one that holds the binding builds the object
 * through Instance, which stores it in the provider's slot, if it has one, and appends it to
 * created_. Start builds the eager objects, then initialises them by execution order. Dispose and
 * the destructor walk created_ backwards, so that list must stay in creation order. The build
 * chain is one static without a lock, shared by all containers, so resolve from one thread at a
 * time.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine::di {

namespace {

// What is being built right now, innermost last; names the chain in resolve errors.
std::vector<const std::string*>& BuildChain() {
    static std::vector<const std::string*> chain;
    return chain;
}

std::string DescribeChain() {
    auto& chain = BuildChain();
    if (chain.empty()) return {};
    std::string s = " (while building ";
    // Innermost first: when A needs B and B lacks C, the text is (while building 'B' for 'A').
    for (size_t i = chain.size(); i-- > 0;) {
        s += "'" + *chain[i] + "'";
        if (i) s += " for ";
    }
    return s + ")";
}

struct ChainEntry {
    explicit ChainEntry(const std::string* name) { BuildChain().push_back(name); }
    ~ChainEntry() { BuildChain().pop_back(); }
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;
};

}  // namespace

Container::Container(Container* parent) : parent_(parent) {}

Container::~Container() {
    // Release newest first so that objects go before what they were built from.
    while (!created_.empty()) {
        // The provider shares the slot, so dropping the entry alone would not free the object.
        if (created_.back().slot) created_.back().slot->instance.reset();
        created_.pop_back();
    }
}

std::shared_ptr<detail::Provider> Container::AddProvider(std::type_index concrete, const std::string& name) {
    auto p = std::make_shared<detail::Provider>();
    p->concrete = concrete;
    // Only the address is kept, so the name must outlive the provider.
    p->concreteName = &name;
    p->index = providers_.size();
    providers_.push_back(p);
    return p;
}

void Container::AddContract(std::type_index contract, const std::string&, detail::ContractEntry entry) {
    contracts_[contract].push_back(std::move(entry));
}

std::shared_ptr<detail::InstanceSlot> Container::SingleSlot(std::type_index concrete) {
    auto& slot = singles_[concrete];
    if (!slot) slot = std::make_shared<detail::InstanceSlot>();
    return slot;
}

void Container::AdoptInstance(detail::Provider& provider) { RecordCreated(provider, provider.slot->instance); }

bool Container::HasBindingErased(std::type_index type) const {
    for (const Container* c = this; c; c = c->parent_)
        if (c->contracts_.count(type)) return true;
    return false;
}

std::shared_ptr<void> Container::ResolveErased(std::type_index type, const std::string& name, bool required) {
    for (Container* c = this; c; c = c->parent_) {
        auto it = c->contracts_.find(type);
        if (it == c->contracts_.end() || it->second.empty()) continue;
        // Ambiguity throws even for an optional resolve; required covers only a missing binding.
        if (it->second.size() > 1)
            throw ResolveError("[Container] Unable to resolve '" + name + "': it is bound " +
                               std::to_string(it->second.size()) + " times in one container" +
                               DescribeChain());
        auto& entry = it->second.front();
        // Built by the container that holds the binding, so a parent's object gets its
        // dependencies from the parent upwards, not from the child that asked.
        return entry.cast(c->Instance(*entry.provider));
    }
    if (!required) return nullptr;
    throw ResolveError("[Container] Unable to resolve '" + name + "': no binding in this container or its parents" +
                       DescribeChain());
}

// This container's objects come first, in binding order, then each parent's. Two AsSingle bindings
// of one class under the same contract give the same object twice.
std::vector<std::shared_ptr<void>> Container::ResolveAllErased(std::type_index type) {
    std::vector<std::shared_ptr<void>> out;
    for (Container* c = this; c; c = c->parent_) {
        auto it = c->contracts_.find(type);
        if (it == c->contracts_.end()) continue;
        // Copy: building one object may add bindings to this container.
        auto entries = it->second;
        for (auto& e : entries) out.push_back(e.cast(c->Instance(*e.provider)));
    }
    return out;
}

std::shared_ptr<void> Container::Instance(detail::Provider& provider) {
    const std::string& name = *provider.concreteName;
    if (disposed_) throw ResolveError("[Container] Unable to resolve '" + name + "': its container was disposed");
    if (provider.slot && provider.slot->instance) return provider.slot->instance;
    // The provider flag catches a transient that needs itself; the slot flag catches a loop
    // through two AsSingle bindings of the same class.
    if (provider.creating || (provider.slot && provider.slot->creating))
        throw ResolveError("[Container] Circular dependency on '" + name + "'" + DescribeChain());
    if (!provider.create)
        throw ResolveError("[Container] Unable to resolve '" + name +
                           "': it has no factory and no constructor the container can call" + DescribeChain());

    ChainEntry entry(&name);
    provider.creating = true;
    if (provider.slot) provider.slot->creating = true;
    std::shared_ptr<void> made;
    try {
        made = provider.create(*this);
    } catch (...) {
        // Cleared so that a later resolve can try again instead of reporting a false circle.
        provider.creating = false;
        if (provider.slot) provider.slot->creating = false;
        throw;
    }
    provider.creating = false;
    if (provider.slot) provider.slot->creating = false;
    if (!made) throw ResolveError("[Container] The factory of '" + name + "' returned nothing" + DescribeChain());

    // Recorded after create returned, so the cached objects it resolved are already earlier in
    // created_. A transient is not recorded, and Dispose does not reach it.
    if (provider.slot) {
        provider.slot->instance = made;
        RecordCreated(provider, made);
    }
    // After caching, so that what PostInject builds may refer back to this object.
    if (provider.asPostInject) {
        try {
            provider.asPostInject(made.get())->PostInject(*this);
        } catch (...) {
            // Do not hand out a half-built object on the next resolve.
            if (provider.slot) {
                provider.slot->instance.reset();
                auto slot = provider.slot;
                created_.erase(std::remove_if(created_.begin(), created_.end(),
                                              [&](const Created& c) { return c.slot == slot; }),
                               created_.end());
            }
            throw;
        }
    }
    return made;
}

void Container::RecordCreated(detail::Provider& provider, const std::shared_ptr<void>& instance) {
    Created c;
    c.slot = provider.slot;
    c.disposable = provider.asDisposable ? provider.asDisposable(instance.get()) : nullptr;
    created_.push_back(std::move(c));
}

// The nearest container that lists the class decides; an unlisted class gets 0, so negative orders
// run before it.
int Container::ExecutionOrder(std::type_index concrete) const {
    for (const Container* c = this; c; c = c->parent_) {
        auto it = c->executionOrders_.find(concrete);
        if (it != c->executionOrders_.end()) return it->second;
    }
    return 0;
}

void Container::Start() {
    if (started_) return;
    // Set before any building, so a nested call, or one after a failed start, does nothing.
    started_ = true;
    struct Pending {
        int order;
        size_t index;
        IInitializable* target;
    };
    std::vector<Pending> pending;
    // Copy: factories may bind more.
    auto providers = providers_;
    for (auto& p : providers) {
        if (!p->nonLazy && !p->asInitializable) continue;
        // Everything is built before the first Initialize, so an Initialize can count on the other
        // eager objects.
        std::shared_ptr<void> obj = Instance(*p);
        if (!p->asInitializable) continue;
        if (!p->slot) created_.push_back(Created{nullptr, obj, nullptr});  // keep a transient alive
        pending.push_back({ExecutionOrder(p->concrete), p->index, p->asInitializable(obj.get())});
    }
    // Stable, so equal orders keep binding order: A 0, B -10, C 0 runs as B, A, C.
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
        return a.order < b.order;
    });
    std::unordered_set<IInitializable*> done;
    for (auto& p : pending)
        if (done.insert(p.target).second) p.target->Initialize();
}

void Container::Dispose() {
    if (disposed_) return;
    // Set first, so a Dispose that tries to resolve one of this container's bindings gets an error
    // instead of a new object.
    disposed_ = true;
    std::unordered_set<IDisposable*> done;
    // Newest first. An object recorded twice, such as one given to two FromInstance bindings, is
    // disposed once, at its later entry.
    for (size_t i = created_.size(); i-- > 0;) {
        IDisposable* d = created_[i].disposable;
        if (!d || !done.insert(d).second) continue;
        // One failing Dispose must not keep the others from releasing their resources.
        try {
            d->Dispose();
        } catch (const std::exception& e) {
            Log::Error("Container", std::string("Dispose failed: ") + e.what());
        }
    }
    // Released only after the Dispose calls, so each of them could still use its dependencies.
    while (!created_.empty()) {
        if (created_.back().slot) created_.back().slot->instance.reset();
        created_.pop_back();
    }
}

}  // namespace engine::di
