/*
 * Holds shared ownership of a row of views and keeps them in the order they were made. CreateWith
 * builds a view, parametrizes it and runs OnCreated before appending it, and UiListCollection
 * exposes that as a typed Create. Removal by reference is turned into a position, so RemoveAt is
 * the one place where a single view is destroyed and dropped.
 */
#pragma once
// Views in creation order, addressed by position.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiCollectionBase.h"
#include "Tessel/Interfaces/IUiCollections.h"

namespace Tessel {

template <class TView>
class UiListCollectionBase : public UiCollectionBase<TView>, public virtual IUiListCollectionBase<TView> {
public:
    std::size_t Count() const override { return views_.size(); }
    std::vector<TView*> Items() const override { return this->Pointers(views_); }
    TView& operator[](int index) const override { return *views_[CheckIndex(index)]; }
    // Later views move down one place: removing 1 from A, B, C leaves C at 1, so positions held by
    // callers go stale.
    void RemoveAt(int index) override {
        size_t i = CheckIndex(index);
        views_[i]->Destroy();
        views_.erase(views_.begin() + std::ptrdiff_t(i));
    }
    void Remove(TView& view) override {
        auto it = this->FindOwned(views_, view);
        if (it == views_.end()) throw std::invalid_argument("[UiListCollection] the view is not in the " + this->Where());
        RemoveAt(int(it - views_.begin()));
    }
    void Clear() override {
        for (auto& v : views_) v->Destroy();
        views_.clear();
    }

protected:
    template <class... TParams>
    TView& CreateWith(TParams... params) {
        auto view = this->NewView();
        this->template ParametrizeView<TParams...>(*view, params...);
        this->OnCreated(*view);
        // Appended last, so an exception from ParametrizeView or OnCreated leaves the list as it
        // was, and Count does not yet include the view inside OnCreated.
        views_.push_back(view);
        return *view;
    }

private:
    // With three views 2 passes and 3 throws; an empty list rejects every index.
    size_t CheckIndex(int index) const {
        if (index < 0 || size_t(index) >= views_.size())
            throw std::out_of_range("[UiListCollection] index " + std::to_string(index) + " out of range (count " +
                                    std::to_string(views_.size()) + ")");
        return size_t(index);
    }

    std::vector<std::shared_ptr<TView>> views_;
};

// TView first, then zero to seven creation parameters.
template <class TView, class... TParams>
class UiListCollection : public UiListCollectionBase<TView>, public IUiListCollection<TView, TParams...> {
    static_assert(sizeof...(TParams) <= 7, "at most seven creation parameters");

public:
    TView& Create(TParams... params) override { return this->template CreateWith<TParams...>(params...); }
};

}  // namespace Tessel
