/*
 * Builds the world that the window tests share. A project context is started first and a scene
 * context is made its child, each with its own window layer, windows and controllers bound under a
 * canvas. Tests send steps through Do, which become signals on the scene's bus, then read the
 * journal, the stacks or a controller. The journal is one list for the whole program, so tests
 * clear it when they want to see a single request.
 */
#pragma once
// A project context and a scene context wired like the game's, with small recording windows:
// every show, hide and focus change of a view and every window notification lands in one
// journal, in the order it happened.
#include <memory>
#include <string>
#include <vector>

#include "Tessel/Abstracts/UiController.h"
#include "Tessel/Abstracts/UiView.h"
#include "Tessel/Abstracts/WindowBase.h"
#include "Tessel/Interfaces/INoneHidden.h"
#include "Tessel/Interfaces/IPopUp.h"
#include "Tessel/Managers/WindowsController.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tessel/TesselInstaller.h"
#include "Tessel/UiBindExtensions.h"
#include "engine/di/Context.h"

namespace tesseltest {

// A static inside an inline function is one object for all source files that include this header.
// It outlives any one world, which is why the WindowWorld constructor empties it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Window ids: 0 A (normal), 1 B (normal), 2 G (pop-up, stays visible), 3 F (pop-up),
// 4 S (project pop-up, stays visible), 5..7 the three parts of the window M.
inline const char* const kNames[] = {"A", "B", "G", "F", "S", "M0", "M1", "M2"};

// The number makes each view a type of its own, so a container can bind and resolve them
// separately.
template <int Id>
struct TestView : Tessel::UiView {};

// Turns the controller's callbacks into journal lines such as "A show" or "G unfocus"; the Id
// picks the name.
template <int Id>
struct TestController : Tessel::UiController<TestView<Id>> {
    using Tessel::UiController<TestView<Id>>::UiController;
    void OnShow() override { Journal().push_back(std::string(kNames[Id]) + " show"); }
    void OnHide() override { Journal().push_back(std::string(kNames[Id]) + " hide"); }
    void OnHasFocus(bool f) override { Journal().push_back(std::string(kNames[Id]) + (f ? " focus" : " unfocus")); }
    // View belongs to a base class that depends on Id, so it is found only through this->.
    TestView<Id>& GetView() { return *this->View; }
};

// The markers become base classes: they decide how the window behaves in the stack, while the name
// and the single controller follow from Id.
template <int Id, class... Markers>
struct TestWindow : Tessel::WindowBase, Markers... {
    std::string Name() const override { return kNames[Id]; }
    void AddControllers() override { AddController<TestController<Id>>(); }
};

using WinA = TestWindow<0>;
using WinB = TestWindow<1>;
using WinG = TestWindow<2, Tessel::IPopUp, Tessel::INoneHidden>;
using WinF = TestWindow<3, Tessel::IPopUp>;
using WinS = TestWindow<4, Tessel::IPopUp, Tessel::INoneHidden>;
// One window with several controllers. The order of these calls is the order from front to back on
// the canvas.
struct WinM : Tessel::WindowBase {
    std::string Name() const override { return "M"; }
    void AddControllers() override {
        AddController<TestController<5>>();
        AddController<TestController<6>>();
        AddController<TestController<7>>();
    }
};
// Left out of both contexts, so opening it by type has to fail.
struct WinUnbound : Tessel::WindowBase {
    std::string Name() const override { return "Unbound"; }
    void AddControllers() override {}
};

// Binds a controller with its view. The parent is a bare pointer, so the canvas must outlive the
// container's use of it.
template <int Id>
void BindPair(engine::di::Container& c, engine::Node* parent) {
    Tessel::UiBindExtensions::BindUiView<TestController<Id>, TestView<Id>>(
        c, Tessel::ViewTemplate::FromBuilder([] { return engine::Node::Create(kNames[Id]); }), parent);
}

// One instance per container, found by its own type and by its interfaces. A window opened twice
// is therefore the same object twice in the stack, with the same controllers.
template <class W>
void BindWindow(engine::di::Container& c) {
    c.BindInterfacesAndSelfTo<W>().AsSingle();
}

struct WindowWorld {
    // Member order matters here: members are destroyed from the bottom up, so subscriptions go
    // before the scene, the scene before its parent project, and the canvases last.
    engine::NodePtr canvas = engine::Node::Create("Canvas");
    engine::NodePtr projectCanvas = engine::Node::Create("ProjectCanvas");
    engine::di::Context project{"Project"};
    std::unique_ptr<engine::di::Context> scene;
    std::vector<engine::di::SignalSubscription> listeners;

    // The project must be running before StartScene, which makes the scene a child of it.
    WindowWorld() {
        Journal().clear();
        project.AddInstaller(std::make_shared<Tessel::TesselInstaller>(Tessel::EWindowLayer::Project));
        project.AddInstaller([this](engine::di::Container& c) {
            BindWindow<WinS>(c);
            BindPair<4>(c, projectCanvas.get());
        });
        project.Start();
        StartScene();
    }
    // Subscriptions end before the scene is disposed, so closing it down adds nothing to the
    // journal and no handler is left on its bus. The scene pointer may be null.
    ~WindowWorld() {
        listeners.clear();
        if (scene) scene->Dispose();
    }

    void StartScene() {
        scene = std::make_unique<engine::di::Context>("Scene", &project);
        scene->AddInstaller(std::make_shared<Tessel::TesselInstaller>(Tessel::EWindowLayer::Local));
        // WinS and pair 4 are missing here because they belong to the project.
        scene->AddInstaller([this](engine::di::Container& c) {
            BindWindow<WinA>(c);
            BindWindow<WinB>(c);
            BindWindow<WinG>(c);
            BindWindow<WinF>(c);
            BindWindow<WinM>(c);
            BindPair<0>(c, canvas.get());
            BindPair<1>(c, canvas.get());
            BindPair<2>(c, canvas.get());
            BindPair<3>(c, canvas.get());
            BindPair<5>(c, canvas.get());
            BindPair<6>(c, canvas.get());
            BindPair<7>(c, canvas.get());
        });
        scene->Start();
    }

    engine::di::Container& Scene() { return scene->GetContainer(); }
    engine::di::SignalBus& SceneBus() { return *Scene().Resolve<engine::di::SignalBus>(); }
    engine::di::SignalBus& ProjectBus() { return *project.GetContainer().Resolve<engine::di::SignalBus>(); }
    // Bound to its interfaces only, as the game binds it.
    Tessel::WindowsController& Local() {
        // Casting to a reference throws std::bad_cast if another class is bound, instead of giving
        // a null pointer.
        return dynamic_cast<Tessel::WindowsController&>(*Scene().Resolve<Tessel::IWindowsController>());
    }
    Tessel::WindowsController& ProjectLayer() {
        return dynamic_cast<Tessel::WindowsController&>(*project.GetContainer().Resolve<Tessel::IWindowsController>());
    }
    template <int Id>
    TestController<Id>& Controller(engine::di::Container& c) {
        return *c.Resolve<TestController<Id>>();
    }
    template <int Id>
    TestController<Id>& Controller() {
        // Id 4 is the project pop-up S, so its controller lives in the project container; the
        // others come from the scene.
        return Controller<Id>(Id == 4 ? project.GetContainer() : Scene());
    }

    // Records the notifications of a layer.
    void ListenTo(Tessel::EWindowLayer layer) {
        using namespace Tessel::Signals;
        // Each layer is heard on the bus of its own context, and the layer is also the identifier
        // subscribed to.
        auto& bus = layer == Tessel::EWindowLayer::Local ? SceneBus() : ProjectBus();
        // Kept in listeners so that the subscription lasts until the world is destroyed.
        listeners.push_back(bus.Subscribe<SignalShowWindow>(layer, [](const SignalShowWindow& s) {
            Journal().push_back("Show(" + s.Window->Name() + ")");
        }));
        listeners.push_back(bus.Subscribe<SignalActiveWindow>(layer, [](const SignalActiveWindow& s) {
            Journal().push_back("Active(" + s.Window->Name() + ")");
        }));
        listeners.push_back(bus.Subscribe<SignalFocusWindow>(layer, [](const SignalFocusWindow& s) {
            Journal().push_back("Focus(" + s.Window->Name() + ")");
        }));
        listeners.push_back(bus.Subscribe<SignalCloseWindow>(layer, [](const SignalCloseWindow& s) {
            Journal().push_back("Close(" + s.Window->Name() + ")");
        }));
    }

    // "A" "B" "G" "F" "M" open that window on the Local layer (by type), "<" goes back, "<A"
    // asks to close A.
    void Do(const std::string& step) {
        using Tessel::EWindowLayer;
        using Tessel::SignalExtensions;
        auto& bus = SceneBus();
        // The bare "<" is tested before the prefix form. "<G" passes "G" on as the name of the
        // window to close, and an unknown step throws, so a typing mistake in a test table cannot
        // pass silently.
        if (step == "<") SignalExtensions::BackWindow(bus, EWindowLayer::Local);
        else if (step.size() > 1 && step[0] == '<') SignalExtensions::BackWindow(bus, EWindowLayer::Local, step.substr(1));
        else if (step == "A") SignalExtensions::OpenWindow<WinA>(bus, EWindowLayer::Local);
        else if (step == "B") SignalExtensions::OpenWindow<WinB>(bus, EWindowLayer::Local);
        else if (step == "G") SignalExtensions::OpenWindow<WinG>(bus, EWindowLayer::Local);
        else if (step == "F") SignalExtensions::OpenWindow<WinF>(bus, EWindowLayer::Local);
        else if (step == "M") SignalExtensions::OpenWindow<WinM>(bus, EWindowLayer::Local);
        else throw std::invalid_argument("unknown step " + step);
    }

    // Names from the top of the stack down; a window opened twice appears twice.
    std::vector<std::string> StackNames(Tessel::WindowsController& c) {
        std::vector<std::string> out;
        for (auto& w : c.Windows()) out.push_back(w->Name());
        return out;
    }
};

}  // namespace tesseltest
