#pragma once
// Binds one cooking step into a scene container: its window as a single instance, and its
// controller with the view built from a template under `canvas`. BindStepWith names the
// template and the services the controller takes after its view, in its constructor's order;
// BindStep is the usual step (the signal bus, IAnalyticService and ISoundService) from the
// template of the window's name, BindQuietStep a step that reports nothing (the signal bus and
// ISoundService), such as a dish's finish.
#include <memory>
#include <string>

#include "Tessel/UiBindExtensions.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Node.h"

namespace MiniGames::General {

template <class TWindow, class TController, class TView, class... TServices>
void BindStepWith(engine::di::Container& container, engine::Node* canvas, const std::string& templateName) {
    container.BindInterfacesAndSelfTo<TWindow>().AsSingle();
    Tessel::UiBindExtensions::BindUiView<TController, TView>(
        container, Tessel::ViewTemplate::Named(templateName), canvas, [](engine::di::Container& c) {
            return std::make_shared<TController>(c.Resolve<TView>(), c.Resolve<TServices>()...);
        });
}

template <class TWindow, class TController, class TView>
void BindStep(engine::di::Container& container, engine::Node* canvas) {
    BindStepWith<TWindow, TController, TView, engine::di::SignalBus, Tools::Analytic::IAnalyticService,
                 Tools::Sounds::ISoundService>(container, canvas, TWindow().Name());
}

template <class TWindow, class TController, class TView>
void BindQuietStep(engine::di::Container& container, engine::Node* canvas) {
    BindStepWith<TWindow, TController, TView, engine::di::SignalBus, Tools::Sounds::ISoundService>(container, canvas,
                                                                                                TWindow().Name());
}

}  // namespace MiniGames::General
