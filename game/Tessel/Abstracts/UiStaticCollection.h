/*
 * Wraps raw pointers to views, so dropping an entry frees nothing and ending a view takes an
 * explicit Destroy. The list kind works straight on its public vector, which may be filled after
 * default construction. The keyed kind reads each view's key once, in the constructor, and from
 * then on keeps a vector for listed order and a map for lookup, which Remove and Clear change
 * together.
 */
#pragma once
// Collections over views placed in the scene rather than created: a list (UiStaticCollection,
// whose Clear forgets the views but leaves them on screen) and a keyed one
// (UiUniqueStaticCollection, built from its list when created; its Clear destroys them).
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiCollectionBase.h"
#include "Tessel/Interfaces/IUiCollections.h"
#include "Tessel/Interfaces/IUniqueView.h"

namespace Tessel {

template <class TView>
class UiStaticCollection : public UiCollectionBase<TView>, public IUiStaticCollection<TView> {
public:
    UiStaticCollection() = default;
    explicit UiStaticCollection(std::vector<TView*> views) : Views(std::move(views)) {}

    // Entries must be non-null and stay valid while listed, as operator[] and RemoveAt dereference
    // them.
    std::vector<TView*> Views;

    std::size_t Count() const override { return Views.size(); }
    std::vector<TView*> Items() const override { return Views; }
    TView& operator[](int index) const override { return *Views[CheckIndex(index)]; }
    void RemoveAt(int index) override {
        size_t i = CheckIndex(index);
        Views[i]->Destroy();
        Views.erase(Views.begin() + std::ptrdiff_t(i));
    }
    void Remove(TView& view) override {
        auto it = std::find(Views.begin(), Views.end(), &view);
        if (it == Views.end()) throw std::invalid_argument("[UiStaticCollection] the view is not in the " + this->Where());
        RemoveAt(int(it - Views.begin()));
    }
    void Clear() override { Views.clear(); }

private:
    size_t CheckIndex(int index) const {
        if (index < 0 || size_t(index) >= Views.size())
            throw std::out_of_range("[UiStaticCollection] index " + std::to_string(index) + " out of range (count " +
                                    std::to_string(Views.size()) + ")");
        return size_t(index);
    }
};

template <class TKey, class TView>
class UiUniqueStaticCollection : public UiCollectionBase<TView>, public IUiUniqueStaticCollection<TKey, TView> {
    static_assert(std::is_base_of_v<IUniqueView<TKey>, TView>, "views of a unique collection implement IUniqueView");

public:
    // Every listed view goes under its Key; two with one key are an error.
    explicit UiUniqueStaticCollection(std::vector<TView*> views) : views_(std::move(views)) {
        for (TView* v : views_) {
            // The cast reaches Key through the interface, so it works even where TView declares
            // its override non-public.
            TKey key = static_cast<const IUniqueView<TKey>&>(*v).Key();
            // emplace leaves the map alone when the key is taken and reports false; views keyed 1,
            // 2, 1 throw at the third.
            if (!byKey_.emplace(key, v).second)
                throw std::invalid_argument("[UiUniqueStaticCollection] two listed views share a key");
        }
    }

    std::size_t Count() const override { return byKey_.size(); }
    // Listed order, not key order: views keyed 3, 1 come back as 3, 1.
    std::vector<TView*> Items() const override { return views_; }
    TView& operator[](const TKey& key) const override {
        auto it = byKey_.find(key);
        if (it == byKey_.end()) throw std::out_of_range("[UiUniqueStaticCollection] no view under that key");
        return *it->second;
    }
    bool Contains(const TKey& key) const override { return byKey_.count(key) > 0; }
    void Remove(const TKey& key) override {
        auto it = byKey_.find(key);
        if (it == byKey_.end()) throw std::out_of_range("[UiUniqueStaticCollection] no view under that key");
        // Saved because the iterator is dead after the map erase, while the vector still has to be
        // searched for this pointer.
        TView* v = it->second;
        v->Destroy();
        byKey_.erase(it);
        views_.erase(std::find(views_.begin(), views_.end(), v));
    }
    void Clear() override {
        for (TView* v : views_) v->Destroy();
        views_.clear();
        byKey_.clear();
    }

private:
    std::vector<TView*> views_;
    std::map<TKey, TView*> byKey_;
};

}  // namespace Tessel
