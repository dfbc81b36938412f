#pragma once
// Base of the view collections: a component that owns a changing set of small views made
// from one template (rows, icons, tiles) under `collectionRoot`. Views are made through the
// container, so they are injected like any other view.
//
// Creation: obtain a view (from the pool, where the kind pools, or a new copy of the template),
// hand it the creation parameters (Parametrize), then OnCreated re-parents it under
// `collectionRoot` and shows it; the kind then records it.
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tessel/InstantiateView.h"
#include "Tessel/Interfaces/IParametrizedView.h"
#include "Tessel/Interfaces/IUiCollectionBase.h"
#include "Tessel/Models/ViewTemplate.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace Tessel {

template <class TView>
class UiCollectionBase : public engine::Component,
                         public engine::di::IPostInject,
                         public virtual IUiCollectionBase<TView> {
public:
    std::optional<ViewTemplate> viewTemplate;
    engine::Node* collectionRoot = nullptr;
    engine::di::Container* Container = nullptr;

    void PostInject(engine::di::Container& container) override { Container = &container; }

protected:
    virtual void OnCreated(TView& view) {
        view.SetParent(collectionRoot);
        view.Show();
    }

    std::shared_ptr<TView> NewView() {
        if (!Container) throw std::logic_error("[UiCollection] " + Where() + " has no container");
        if (!viewTemplate) throw std::logic_error("[UiCollection] " + Where() + " has no view template");
        if (!collectionRoot) throw std::logic_error("[UiCollection] " + Where() + " has no collection root");
        return InstantiateView<TView>(*Container, *viewTemplate, collectionRoot);
    }

    template <class... TParams>
    static void ParametrizeView(TView& view, TParams... params) {
        if constexpr (sizeof...(TParams) > 0) {
            static_assert(std::is_base_of_v<IParametrizedView<TParams...>, TView>,
                          "a view created with parameters must implement IParametrizedView of them");
            static_cast<IParametrizedView<TParams...>&>(view).Parametrize(params...);
        }
    }

    std::string Where() const { return "collection on '" + GetNode().Name() + "'"; }

    using Owned = std::vector<std::shared_ptr<TView>>;
    // The views as plain pointers, in their order.
    static std::vector<TView*> Pointers(const Owned& views) {
        std::vector<TView*> out;
        out.reserve(views.size());
        for (auto& v : views) out.push_back(v.get());
        return out;
    }
    // Where `view` sits among `views`; end() when it is not there.
    static typename Owned::iterator FindOwned(Owned& views, const TView& view) {
        return std::find_if(views.begin(), views.end(), [&](auto& v) { return v.get() == &view; });
    }
};

}  // namespace Tessel
