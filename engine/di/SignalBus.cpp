/*
 * Delivers signals synchronously through declarations keyed by type and identifier. Firing and
 * subscribing share one lookup that climbs from this bus to its ancestors, so a handler may end up
 * on an ancestor's declaration. The declaration owns its handlers, while the bus remembers weak
 * references to those made through it and removes them on disposal.
 */
#include "engine/di/SignalBus.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::di {

namespace detail {
// Clearing the flag stops a delivery already walking its snapshot, and the erase hides the handler
// from later fires. Expired pointers are tolerated, so a repeated call changes nothing.
void Unsubscribe(const std::weak_ptr<SignalHandler>& handler, const std::weak_ptr<SignalDeclaration>& declaration) {
    auto h = handler.lock();
    if (!h) return;
    h->alive = false;
    if (auto d = declaration.lock()) {
        auto& hs = d->handlers;
        hs.erase(std::remove(hs.begin(), hs.end(), h), hs.end());
    }
}
}  // namespace detail

namespace {
std::string Describe(const std::string& name, const detail::SignalId& id) {
    // For example, an integer id 3 gives the name followed by "(id 3)".
    return id.key.empty() ? name : name + " (id " + id.text + ")";
}
}  // namespace

SignalBus::SignalBus(std::shared_ptr<SignalBus> parent) : parent_(std::move(parent)) {}

SignalBus::~SignalBus() { Dispose(); }

SignalDeclarationOptions SignalBus::Declare(std::type_index type, const std::string& name, const detail::SignalId& id) {
    // Indexing inserts a null entry for a new key, so a non-null one means an earlier declaration.
    auto& slot = declarations_[Key{type, id.key}];
    if (slot) throw SignalError("[SignalBus] Signal declared twice: " + Describe(name, id));
    slot = std::make_shared<detail::SignalDeclaration>();
    slot->description = Describe(name, id);
    return SignalDeclarationOptions(*slot);
}

std::shared_ptr<detail::SignalDeclaration> SignalBus::FindDeclaration(std::type_index type,
                                                                      const std::string& idKey) const {
    // The nearest declaration wins: a scene declaring the same type and id as the project hides
    // the project's handlers from fires made on the scene bus.
    for (const SignalBus* b = this; b; b = b->parent_.get()) {
        auto it = b->declarations_.find(Key{type, idKey});
        if (it != b->declarations_.end()) return it->second;
    }
    return nullptr;
}

void SignalBus::FireErased(std::type_index type, const std::string& name, const detail::SignalId& id,
                           const void* signal) {
    auto decl = FindDeclaration(type, id.key);
    if (!decl) {
        Log::Error("SignalBus", "Fired a signal that is not declared: " + Describe(name, id));
        return;
    }
    if (decl->handlers.empty()) {
        if (decl->missing == MissingSubscriber::Warn)
            Log::Warning("SignalBus", "Fired a signal nobody subscribes to: " + decl->description);
        else if (decl->missing == MissingSubscriber::Require)
            Log::Error("SignalBus", "Fired a signal that requires a subscriber, and has none: " + decl->description);
        return;
    }
    // A handler may subscribe or unsubscribe while we deliver; work on a snapshot and skip
    // the ones that went away meanwhile.
    auto snapshot = decl->handlers;
    // The snapshot's shared pointers keep a handler's function alive while it runs, even if it
    // unsubscribes itself. Handlers added during delivery first hear the next fire.
    for (auto& h : snapshot)
        if (h->alive) h->invoke(signal);
}

SignalSubscription SignalBus::SubscribeErased(std::type_index type, const std::string& name,
                                              const detail::SignalId& id, std::function<void(const void*)> invoke) {
    auto decl = FindDeclaration(type, id.key);
    if (!decl) throw SignalError("[SignalBus] Subscribed to a signal that is not declared: " + Describe(name, id));
    auto handler = std::make_shared<detail::SignalHandler>();
    handler->invoke = std::move(invoke);
    decl->handlers.push_back(handler);
    // Forget registrations that are already gone so the list does not grow without bound.
    subscriptions_.erase(std::remove_if(subscriptions_.begin(), subscriptions_.end(),
                                        [](const Made& m) { return m.handler.expired(); }),
                         subscriptions_.end());
    subscriptions_.push_back({handler, decl});
    return SignalSubscription(handler, decl);
}

void SignalBus::Dispose() {
    // Erasing a handler can destroy what it captured and call back into this bus, so the loop
    // walks a local list.
    auto made = std::move(subscriptions_);
    subscriptions_.clear();
    for (auto& m : made) detail::Unsubscribe(m.handler, m.declaration);
}

}  // namespace engine::di
