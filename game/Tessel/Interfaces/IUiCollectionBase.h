#pragma once
// What every view collection offers, and the extra operations of each storage kind.
#include <cstddef>
#include <vector>

namespace Tessel {

template <class TView>
class IUiCollectionBase {
public:
    virtual ~IUiCollectionBase() = default;
    virtual std::size_t Count() const = 0;
    virtual void Clear() = 0;
    // The views in the collection's enumeration order.
    virtual std::vector<TView*> Items() const = 0;
};

// Positional kinds. Out-of-range positions and views that are not in the list are errors.
template <class TView>
class IUiListCollectionBase : public virtual IUiCollectionBase<TView> {
public:
    virtual TView& operator[](int index) const = 0;
    virtual void Remove(TView& view) = 0;
    virtual void RemoveAt(int index) = 0;
};

template <class TView>
class IUiPooledCollectionBase : public virtual IUiCollectionBase<TView> {
public:
    // Hides the view and keeps it for the next Create.
    virtual void Despawn(TView& view) = 0;
};

template <class TView>
class IUiResizableListCollectionBase : public virtual IUiListCollectionBase<TView> {
public:
    virtual void Resize(int size) = 0;
};

// Keyed kinds. A missing key and a duplicate key are errors.
template <class TKey, class TView>
class IUiUniqueCollectionBase : public virtual IUiCollectionBase<TView> {
public:
    virtual TView& operator[](const TKey& key) const = 0;
    virtual void Remove(const TKey& key) = 0;
    virtual bool Contains(const TKey& key) const = 0;
};

}  // namespace Tessel
