/*
 * Moves views between two lists, live_ and pool_, with a view held in at most one of them.
 * CreateWith takes a view out of the pool or makes one, sets it up and appends it to live_;
 * Despawn takes it back. Count and Items cover only the live views, and Clear is a Despawn of
 * each.
 */
#pragma once
// Live views plus a pool of despawned ones; creating reuses the oldest pooled view before
// making a new one, and pooled views are never destroyed.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Tessel/Abstracts/UiCollectionBase.h"
#include "Tessel/Interfaces/IUiCollections.h"

namespace Tessel {

template <class TView>
class UiPooledCollectionBase : public UiCollectionBase<TView>, public virtual IUiPooledCollectionBase<TView> {
public:
    std::size_t Count() const override { return live_.size(); }
    std::size_t PooledCount() const { return pool_.size(); }
    std::vector<TView*> Items() const override { return this->Pointers(live_); }
    void Despawn(TView& view) override {
        auto it = this->FindOwned(live_, view);
        if (it == live_.end())
            throw std::invalid_argument("[UiPooledCollection] the view is not live in the " + this->Where());
        // The copy keeps the view owned once erase has dropped the list's pointer; Hide and
        // OnDespawn then run on a view that Count no longer includes.
        auto kept = *it;
        live_.erase(it);
        kept->Hide();
        OnDespawn(*kept);
        pool_.push_back(std::move(kept));
    }
    // Despawn shortens live_, so the loop takes the front anew each time instead of iterating.
    // With A, B live and C pooled, the pool becomes C, A, B, and the next Create reuses C.
    void Clear() override {
        while (!live_.empty()) Despawn(*live_.front());
    }

protected:
    virtual void OnDespawn(TView& view) {}

    template <class... TParams>
    TView& CreateWith(TParams... params) {
        std::shared_ptr<TView> view;
        if (!pool_.empty()) {
            view = pool_.front();
            pool_.erase(pool_.begin());
        } else {
            view = this->NewView();
        }
        // Reused and new views both pass through here; what a reused one still holds stays unless
        // this setup or OnDespawn resets it.
        this->template ParametrizeView<TParams...>(*view, params...);
        this->OnCreated(*view);
        live_.push_back(view);
        return *view;
    }

private:
    std::vector<std::shared_ptr<TView>> live_;
    std::vector<std::shared_ptr<TView>> pool_;
};

template <class TView, class... TParams>
class UiPooledCollection : public UiPooledCollectionBase<TView>, public IUiPooledCollection<TView, TParams...> {
    static_assert(sizeof...(TParams) <= 7, "at most seven creation parameters");

public:
    TView& Create(TParams... params) override { return this->template CreateWith<TParams...>(params...); }
};

}  // namespace Tessel
