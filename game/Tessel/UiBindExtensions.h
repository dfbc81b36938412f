#pragma once
// The bindings the window framework needs in a context.
#include <memory>

#include "Tessel/InstantiateView.h"
#include "Tessel/Interfaces/IWindow.h"
#include "Tessel/Models/EWindowLayer.h"
#include "Tessel/Models/ViewTemplate.h"
#include "Tessel/Models/WindowState.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace Tessel {

struct UiBindExtensions {
    // The layer's windows controller: initialised before everything of default order, bound to
    // its interfaces as a single instance and created eagerly, with the layer's WindowState.
    template <class T>
    static void BindWindowsController(engine::di::Container& container, EWindowLayer layer) {
        container.BindExecutionOrder<T>(-1000);
        auto state = std::make_shared<WindowState>();
        container.BindInterfacesTo<WindowState>().FromInstance(state);
        container.BindInterfacesTo<T>()
            .AsSingle()
            .WithFactory([state, layer](engine::di::Container& c) {
                return std::make_shared<T>(c, c.Resolve<engine::di::SignalBus>(), c.ResolveAll<IWindow>(), state,
                                           layer);
            })
            .NonLazy();
    }

    // Declares the window signals of a layer on the container's bus.
    static void BindUiSignals(engine::di::Container& container, EWindowLayer layer);

    // A controller and its view. The view is a new copy of `viewTemplate` under `parent`, hidden
    // at once; the controller is built by `makeController(container)`.
    template <class TController, class TView, class F>
    static void BindUiView(engine::di::Container& container, const ViewTemplate& viewTemplate, engine::Node* parent,
                           F makeController) {
        container.BindInterfacesAndSelfTo<TController>().AsSingle().WithFactory(std::move(makeController));
        container.BindInterfacesAndSelfTo<TView>().AsSingle().WithFactory(
            [viewTemplate, parent](engine::di::Container& c) {
                auto view = InstantiateView<TView>(c, viewTemplate, parent);
                view->GetNode().SetActive(false);
                return view;
            });
    }

    // As above, for controllers built from the container (a constructor taking Container&).
    template <class TController, class TView>
    static void BindUiView(engine::di::Container& container, const ViewTemplate& viewTemplate, engine::Node* parent) {
        BindUiView<TController, TView>(container, viewTemplate, parent,
                                       [](engine::di::Container& c) { return std::make_shared<TController>(c); });
    }
};

}  // namespace Tessel
