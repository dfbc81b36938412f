#pragma once
// The collection interfaces code depends on: a storage kind with its factory.
#include "Tessel/Interfaces/IUiCollectionBase.h"
#include "Tessel/Interfaces/IUiFactory.h"

namespace Tessel {

template <class TView, class... TParams>
class IUiListCollection : public virtual IUiListCollectionBase<TView>, public IUiFactory<TView, TParams...> {};

template <class TView, class... TParams>
class IUiPooledCollection : public virtual IUiPooledCollectionBase<TView>, public IUiFactory<TView, TParams...> {};

// The key is the first creation parameter.
template <class TKey, class TView, class... TParams>
class IUiUniqueCollection : public virtual IUiUniqueCollectionBase<TKey, TView>,
                            public IUiFactory<TView, TKey, TParams...> {};

template <class TView>
class IUiStaticCollection : public virtual IUiListCollectionBase<TView> {};

template <class TKey, class TView>
class IUiUniqueStaticCollection : public virtual IUiUniqueCollectionBase<TKey, TView> {};

}  // namespace Tessel
