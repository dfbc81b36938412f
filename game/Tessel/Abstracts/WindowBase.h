#pragma once
// A window made of controllers. A concrete window names itself and adds its controllers,
// front to back (the first added is drawn in front):
//   class PizzaFirstWindow : public Tessel::WindowBase {
//       std::string Name() const override { return "PizzaFirst"; }
//       void AddControllers() override { AddController<PizzaFirstController>(); }
//   };
// The container calls AddControllers right after building the window.
#include <memory>
#include <stdexcept>
#include <vector>

#include "Tessel/Abstracts/Window.h"
#include "Tessel/Interfaces/IUiController.h"
#include "engine/di/Container.h"

namespace Tessel {

class WindowBase : public Window, public engine::di::IPostInject {
public:
    using Interfaces = engine::di::InterfaceList<IWindow>;

    void SetState(const UiWindowState& state) override;
    void Back() override;
    std::vector<IUiElement*> GetUiElements() const override;

    void PostInject(engine::di::Container& container) override {
        _container = &container;
        AddControllers();
    }
    const std::vector<std::shared_ptr<IUiController>>& Controllers() const { return _controllers; }

protected:
    virtual void AddControllers() = 0;

    template <class TController>
    void AddController() {
        if (!_container) throw std::logic_error("[WindowBase] " + Name() + " was not built by a container");
        _controllers.push_back(_container->Resolve<TController>());
    }
    // For windows built by hand (tests, tools).
    void AddController(std::shared_ptr<IUiController> controller) { _controllers.push_back(std::move(controller)); }

private:
    void ProcessState();

    std::vector<std::shared_ptr<IUiController>> _controllers;
    engine::di::Container* _container = nullptr;
};

}  // namespace Tessel
