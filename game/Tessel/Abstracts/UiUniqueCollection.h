/*
 * Owns views by key in a map, with a compile-time flag that adds a second record, order_, of the
 * keys in insertion sequence. CreateWith sets a view up first and then asks the view itself for
 * its key, so the map follows Key() and not the argument. With the flag on, views_ and order_ must
 * hold the same keys, which is why creation, Remove and Clear touch both.
 */
#pragma once
// Views stored under their Key: a dictionary (UiUniqueCollection, enumerated by key order)
// or an insertion-ordered one (UiUniqueOrderedCollection). The key is the first creation
// parameter and is passed to Parametrize first.
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Tessel/Abstracts/UiCollectionBase.h"
#include "Tessel/Interfaces/IUiCollections.h"
#include "Tessel/Interfaces/IUniqueView.h"

namespace Tessel {

template <class TKey, class TView, bool InsertionOrdered>
class UiKeyedCollectionBase : public UiCollectionBase<TView>, public virtual IUiUniqueCollectionBase<TKey, TView> {
    static_assert(std::is_base_of_v<IUniqueView<TKey>, TView>, "views of a unique collection implement IUniqueView");

public:
    std::size_t Count() const override { return views_.size(); }
    // For keys created as 3 then 1, the ordered form yields 3, 1 and the dictionary 1, 3, the
    // map's sort order.
    std::vector<TView*> Items() const override {
        std::vector<TView*> out;
        if constexpr (InsertionOrdered)
            for (auto& k : order_) out.push_back(views_.at(k).get());
        else
            for (auto& [k, v] : views_) out.push_back(v.get());
        return out;
    }
    TView& operator[](const TKey& key) const override {
        auto it = views_.find(key);
        if (it == views_.end()) throw std::out_of_range("[UiUniqueCollection] no view under that key in the " + this->Where());
        return *it->second;
    }
    bool Contains(const TKey& key) const override { return views_.count(key) > 0; }
    void Remove(const TKey& key) override {
        auto it = views_.find(key);
        if (it == views_.end()) throw std::out_of_range("[UiUniqueCollection] no view under that key in the " + this->Where());
        it->second->Destroy();
        views_.erase(it);
        // The key is in order_ whenever views_ had it, so find does not return end here, which
        // erase would not accept.
        if constexpr (InsertionOrdered) order_.erase(std::find(order_.begin(), order_.end(), key));
    }
    void Clear() override {
        for (auto& [k, v] : views_) v->Destroy();
        views_.clear();
        order_.clear();
    }

protected:
    template <class... TParams>
    TView& CreateWith(const TKey& key, TParams... params) {
        auto view = this->NewView();
        this->template ParametrizeView<TKey, TParams...>(*view, key, params...);
        this->OnCreated(*view);
        // Read only after setup, since a view may take its key from the parameters. A later change
        // of Key() does not move the view in the map.
        TKey stored = static_cast<const IUniqueView<TKey>&>(*view).Key();
        // The duplicate test therefore has to follow building: the surplus view is destroyed, and
        // views_ and order_ stay unchanged.
        if (views_.count(stored)) {
            view->Destroy();
            throw std::invalid_argument("[UiUniqueCollection] a view with that key is already in the " + this->Where());
        }
        views_.emplace(stored, view);
        if constexpr (InsertionOrdered) order_.push_back(stored);
        return *view;
    }

private:
    std::map<TKey, std::shared_ptr<TView>> views_;
    std::vector<TKey> order_;
};

template <class TKey, class TView>
using UiUniqueCollectionBase = UiKeyedCollectionBase<TKey, TView, false>;
template <class TKey, class TView>
using UiUniqueOrderedCollectionBase = UiKeyedCollectionBase<TKey, TView, true>;

// TKey and TView first, then zero to six further creation parameters.
template <class TKey, class TView, class... TParams>
class UiUniqueCollection : public UiUniqueCollectionBase<TKey, TView>,
                           public IUiUniqueCollection<TKey, TView, TParams...> {
    static_assert(sizeof...(TParams) <= 6, "a key and at most six further creation parameters");

public:
    TView& Create(TKey key, TParams... params) override {
        // TParams is named explicitly so that a reference parameter stays a reference; deduction
        // would turn it into a copy.
        return this->template CreateWith<TParams...>(key, params...);
    }
};

template <class TKey, class TView, class... TParams>
class UiUniqueOrderedCollection : public UiUniqueOrderedCollectionBase<TKey, TView>,
                                  public IUiUniqueCollection<TKey, TView, TParams...> {
    static_assert(sizeof...(TParams) <= 6, "a key and at most six further creation parameters");

public:
    TView& Create(TKey key, TParams... params) override {
        return this->template CreateWith<TParams...>(key, params...);
    }
};

}  // namespace Tessel
