#pragma once
// The pizza scene composed in-process by the game's own installers, with recording sound and
// analytics, and a frame loop like the app's (input, fixed physics steps, frame hooks, the
// tree). A step can be opened directly through the scene's window signal, so each test starts
// where it needs to. A finger is driven in screen pixels at the centres of elements.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Glossbind/Installers/LocalizationProjectInstaller.h"
#include "Installers/GameComponents.h"
#include "Installers/GameScenes.h"
#include "Installers/Project/ProjectInstaller.h"
#include "MiniGames/Service/Impls/GameDataService.h"
#include "Tessel/Managers/TopWindows.h"
#include "Tessel/Models/EWindowLayer.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tessel/TesselInstaller.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/RateUs/IRateUsService.h"
#include "Tools/Sounds/ISoundService.h"
#include "support/RecordingServices.h"
#include "engine/consent/ConsentSdk.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Time.h"
#include "engine/di/SceneContexts.h"
#include "engine/di/SignalBus.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Scrollbar.h"
#include "support/TempDir.h"
#include "support/TouchWorld.h"

namespace pizzatest {

using Tools::Sounds::GameSounds;

// The pizza's step events (or another game's), without the game name: "use.rolling.pin.1".
struct RecordingAnalytics : testsupport::RecordingAnalytics {
    std::vector<std::string> Steps(const std::string& game = "start.game.pizza") const {
        return testsupport::RecordingAnalytics::Steps(game);
    }
    int Count(const std::string& step, const std::string& game = "start.game.pizza") const {
        auto s = Steps(game);
        return int(std::count(s.begin(), s.end(), step));
    }
};
using RecordingSound = testsupport::RecordingSounds;

struct NoRateUs : Tools::RateUs::IRateUsService {
    void Rate() override {}
};

class PizzaWorld : public testsupport::TouchWorld {
public:
    // Any game scene can be composed the same way ("Burger", "HotDog", "Cake", "Cocktail").
    explicit PizzaWorld(const std::string& scene = "Pizza") : TouchWorld(1920, 1080) {
        carryLift = 14;
        engine::AppServices::SetDataDirectory(data.Path());
        engine::KeyValueStore::ResetMain();
        Installers::RegisterGameComponents();
        engine::SceneManager::Reset();
        engine::Random::Seed(7);
        auto& project = engine::di::SceneContexts::Project();
        project.AddInstaller([this](engine::di::Container& c) {
            c.Bind<Tools::Analytic::IAnalyticService>().FromInstance(analytics);
            c.Bind<Tools::Sounds::ISoundService>().FromInstance(sound);
            c.Bind<Tools::RateUs::IRateUsService>().FromInstance(std::make_shared<NoRateUs>());
            c.Bind<engine::consent::IConsentSdk>().FromInstance(std::make_shared<engine::consent::DesktopConsentSdk>());
            c.BindInterfacesTo<MiniGames::Service::GameDataService>().AsSingle();
            Installers::Project::ProjectInstaller::DeclareSignals(*c.Resolve<engine::di::SignalBus>());
        });
        project.AddInstaller(std::make_shared<Glossbind::LocalizationProjectInstaller>());
        project.AddInstaller(std::make_shared<Tessel::TesselInstaller>(Tessel::EWindowLayer::Project));
        project.Start();
        Installers::RegisterGameScenes();
        engine::SceneManager::LoadScene(scene);
        Frame();
    }
    ~PizzaWorld() override {
        engine::di::SceneContexts::Reset();
        engine::SceneManager::Reset();
        engine::Tweens::KillAll();
        engine::Input::Reset();
        engine::DestroyQueue::Clear();
        engine::KeyValueStore::ResetMain();
        engine::AppServices::SetDataDirectory({});
    }

    // Opens a step the way the step before it does: the window, then the overlay.
    void Open(const std::string& window) {
        auto& bus = *engine::di::SceneContexts::CurrentScene()->GetContainer().Resolve<engine::di::SignalBus>();
        Tessel::SignalExtensions::OpenWindow(bus, window, Tessel::EWindowLayer::Local);
        Tessel::SignalExtensions::OpenWindow(bus, std::string("GeneralScene"), Tessel::EWindowLayer::Local);
        Frame();
    }

    bool WaitForWindow(const std::string& name, float timeout = 10) {
        for (float t = 0; t < timeout; t += kFrame) {
            if (Top() == name) return true;
            Frame();
        }
        return Top() == name;
    }
    std::string Top() const {
        std::string name;
        if (!Tessel::TopWindows::TopWindowName("Local", name)) return "<no controller>";
        return name;
    }

    engine::Node& Find(const std::string& path) const {
        engine::Node* root = engine::SceneManager::SceneRoot();
        engine::Node* n = root ? root->Find(path) : nullptr;
        if (!n) throw std::runtime_error("no node " + path);
        return *n;
    }
    template <class T>
    T& Get(const std::string& path) const {
        T* c = Find(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no component at " + path);
        return *c;
    }
    engine::Vec2 Locate(const std::string& path) const override { return ScreenOf(Find(path)); }
    engine::Vec2 ScreenOf(const std::string& path) const { return ScreenOf(Find(path)); }
    using TouchWorld::ScreenOf;

    // The steps the way a child does them
    void RollDough() {
        Down("PizzaSecond/rollingPin");
        // The handle follows the finger from where it was pressed: first back to the top.
        float value = Find("PizzaSecond/scrollBar").GetComponent<engine::Scrollbar>()->value;
        MoveBy({0, 14});
        MoveTo(finger + engine::Vec2{0, 300 * value}, 0.2f);
        for (int i = 0; i < 12 && !Find("PizzaSecond/animTortilla").IsActiveSelf(); ++i) {
            MoveBy({0, -10});
            MoveTo(finger + engine::Vec2{0, -300}, 0.4f);
            MoveTo(finger + engine::Vec2{0, 300}, 0.4f);
        }
        Up();
        Wait(0.8f);
    }
    void FlattenDough() {
        Down("PizzaSecond/rollingPinSkeleton");
        Wait(5.0f);
        Up();
        Wait(1.0f);
    }
    void PourSauce(int bottle) {
        Carry("PizzaThird/animSouce" + std::to_string(bottle), "PizzaThird/Dough");
        Up();
        Wait(5.0f);
    }
    void GrateCheese() {
        Down("PizzaThird/scrollbarCheese");
        MoveBy({0, -12});
        Strokes(16, 205);
        Up();
        Wait(1.0f);
    }
    // One piece of tray item i dropped at a screen point (the dough's centre by default).
    void PlaceTopping(int item, engine::Vec2 offset = {}) {
        Down("PizzaFourth/ingredients" + std::to_string(item));
        MoveBy({0, 14});
        MoveTo(ScreenOf("PizzaFourth/Dough") + offset, 0.4f);
        Wait(0.1f);
        Up();
        Frame();
    }
    void Bake() {
        for (int i = 0; i < 40 && !Find("FinishPizza").IsActiveSelf(); ++i) {
            Tap("BakerPizza/bakerBtn");
            Wait(0.1f);
        }
    }

    testsupport::TempDir data;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
};

}  // namespace pizzatest
