#pragma once
// Binds one cooking step into a scene container: its window as a single instance, and its
// controller with the view built from the template of the window's name under `canvas`. For
// the steps whose controller takes the view, the signal bus, IAnalyticService and
// ISoundService, in that order (BindStep), or the view, the signal bus and ISoundService
// (BindQuietStep: a step that reports nothing, such as a dish's finish).
#include <memory>
#include <string>

#include "Tessel/UiBindExtensions.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Node.h"

namespace MiniGames::General {

template <class TWindow, class TController, class TView>
void BindStep(engine::di::Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<TWindow>().AsSingle();
    Tessel::UiBindExtensions::BindUiView<TController, TView>(
        container, Tessel::ViewTemplate::Named(TWindow().Name()), canvas, [](engine::di::Container& c) {
            return std::make_shared<TController>(c.Resolve<TView>(), c.Resolve<engine::di::SignalBus>(),
                                                 c.Resolve<Tools::Analytic::IAnalyticService>(),
                                                 c.Resolve<Tools::Sounds::ISoundService>());
        });
}

template <class TWindow, class TController, class TView>
void BindQuietStep(engine::di::Container& container, engine::Node* canvas) {
    container.BindInterfacesAndSelfTo<TWindow>().AsSingle();
    Tessel::UiBindExtensions::BindUiView<TController, TView>(
        container, Tessel::ViewTemplate::Named(TWindow().Name()), canvas, [](engine::di::Container& c) {
            return std::make_shared<TController>(c.Resolve<TView>(), c.Resolve<engine::di::SignalBus>(),
                                                 c.Resolve<Tools::Sounds::ISoundService>());
        });
}

}  // namespace MiniGames::General
