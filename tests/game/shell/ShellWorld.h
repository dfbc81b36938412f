/*
 * Runs the game without a screen for the tests in this folder. The constructor points the engine's
 * process-wide state at a temporary folder and starts the project context; the destructor puts
 * that state back, so one world should be alive at a time. Tests load a scene, send touches by
 * node path and step time through Frame, on which the waiting and touch helpers are built. The
 * recorders are shared with the container, so a test reads from them what the game called.
 * Relaunch repeats the start on the same folder, which lets saved values carry over.
 */
#pragma once
// The game's project context with recording stand-ins for sound, analytics, the review prompt
// and the consent layer, the game's real scenes and templates, and a frame loop without a
// screen: scenes load, fingers touch, timers, tweens and skeletons run as in the app.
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
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/AppServices.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "support/TempDir.h"

namespace shelltest {

using RecordingAnalytics = testsupport::RecordingAnalytics;
using RecordingSound = testsupport::RecordingSounds;

// Counts review requests instead of showing a prompt. Relaunch leaves the count alone, so it adds
// up over launches.
struct CountingRateUs : Tools::RateUs::IRateUsService {
    int requests = 0;
    void Rate() override { ++requests; }
};

// Recording: the stand-ins below in place of the project installers. Real: the game's own
// start-up (Installers::StartGame), with its real services.
enum class Services { Recording, Real };

class ShellWorld {
public:
    // Default step of Frame, and also the step by which Wait and WaitForWindow count their time.
    static constexpr float kFrame = 1.0f / 60;

    // A null consent selects the desktop SDK. The chosen object is bound only with
    // Services::Recording, since the real start-up takes its own path.
    explicit ShellWorld(std::shared_ptr<engine::consent::IConsentSdk> consent = nullptr,
                        Services services = Services::Recording)
        : services_(services) {
        // The folder must be set before the store is reset, so that the store opens inside this
        // world's temporary directory.
        engine::AppServices::SetDataDirectory(data.Path());
        engine::KeyValueStore::ResetMain();
        Installers::RegisterGameComponents();
        engine::SceneManager::Reset();
        engine::Input::Reset();
        engine::Time::Reset();
        // Touch points are in pixels of this screen, including the distances passed to Swipe.
        canvas.SetScreenSize(1920, 1080);
        this->consent = consent ? consent : std::make_shared<engine::consent::DesktopConsentSdk>();
        // Comes last because the installer reads the consent member assigned just above.
        StartProject();
    }
    ~ShellWorld() {
        // The project's installer holds a pointer to this world, so the contexts go first, while
        // the members are still alive.
        engine::di::SceneContexts::Reset();
        engine::SceneManager::Reset();
        engine::Tweens::KillAll();
        engine::Input::Reset();
        engine::DestroyQueue::Clear();
        engine::KeyValueStore::ResetMain();
        // Set back after the store reset, since the temporary folder disappears with this object.
        engine::AppServices::SetDataDirectory({});
    }
    // Not copyable: the installer captures this, and the engine state behind the world is shared
    // by the whole process.
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    // A new launch on the same data: the project context and the store are opened again.
    void Relaunch() {
        // Clock, input and data folder are left as they are. Only what lives in a process's memory
        // is dropped, so values such as the launch counter are read back from disk.
        engine::di::SceneContexts::Reset();
        engine::SceneManager::Reset();
        engine::Tweens::KillAll();
        engine::DestroyQueue::Clear();
        engine::KeyValueStore::ResetMain();
        // The recorders are emptied rather than replaced, because StartProject binds the same
        // objects again.
        analytics->events.clear();
        sound->calls.clear();
        StartProject();
    }

    void Load(const std::string& scene) {
        // This only queues the scene; the frame that follows carries out the load and gives the
        // scene its first update.
        engine::SceneManager::LoadScene(scene);
        Frame();
    }

    // One frame of the app's loop, without drawing.
    void Frame(float dt = kFrame) {
        // The clock moves before any other step, so everything in the frame sees the same new
        // time.
        engine::Time::deltaTime = dt;
        engine::Time::time += dt;
        // Loading comes before input, so a touch in this frame meets the new scene and not the one
        // being left.
        engine::SceneManager::ProcessPendingLoad(canvas);
        engine::Input::ProcessFrame(canvas);
        engine::FrameHooks::Run(engine::FramePhase::Update, dt);
        canvas.Root().UpdateTree(dt);
        engine::FrameHooks::Run(engine::FramePhase::LateUpdate, dt);
        // Flushed last, so nodes queued for destruction during the frame still exist for the
        // LateUpdate hooks.
        engine::DestroyQueue::Flush(dt);
    }
    void Wait(float seconds) {
        // Rounds up to whole frames: 0.02 s runs two frames, at t = 0 and t = 0.0167. Zero runs
        // none.
        for (float t = 0; t < seconds; t += kFrame) Frame();
    }
    // Advances until the layer's top window is `name`; false after `timeout` seconds.
    bool WaitForWindow(const std::string& name, float timeout = 10, const std::string& layer = "Local") {
        for (float t = 0; t < timeout; t += kFrame) {
            // Checked before the step, so a window that is already on top costs no frame.
            if (Top(layer) == name) return true;
            Frame();
        }
        // One more look, for a window that the last frame brought up.
        return Top(layer) == name;
    }

    std::string Top(const std::string& layer = "Local") const {
        std::string name;
        // A missing controller gives a marker of its own, because an empty name already means a
        // layer with no open window.
        if (!Tessel::TopWindows::TopWindowName(layer, name)) return "<no controller>";
        return name;
    }

    engine::Node& Find(const std::string& path) const {
        engine::Node* root = engine::SceneManager::SceneRoot();
        engine::Node* n = root ? root->Find(path) : nullptr;
        // Throwing names the bad path in the test's failure, and lets callers use the reference
        // without a null check.
        if (!n) throw std::runtime_error("no node " + path);
        return *n;
    }
    engine::Vec2 ScreenPoint(const engine::Node& node) const {
        // The centre of the node's own rectangle goes to world space and then to screen pixels, so
        // parents that are moved or scaled are accounted for.
        engine::Vec2 world = node.LocalToWorld().Apply(node.LocalRect().Center());
        return canvas.WorldToScreen(world);
    }

    void Tap(const std::string& path) {
        // The point is worked out once, so the release lands where the press did even if the node
        // moves in between.
        engine::Vec2 p = ScreenPoint(Find(path));
        engine::Input::FeedDown(0, p);
        // Press and release get a frame each, so the game sees them as two separate steps.
        Frame();
        engine::Input::FeedUp(0, p);
        Frame();
    }
    // One finger: down, one move by `delta` (screen pixels), up.
    void Swipe(engine::Vec2 from, engine::Vec2 delta, int finger = 0) {
        engine::Input::FeedDown(finger, from);
        Frame();
        engine::Input::FeedMove(finger, from + delta);
        Frame();
        engine::Input::FeedUp(finger, from + delta);
        Frame();
    }

    engine::di::Container& Project() { return engine::di::SceneContexts::Project().GetContainer(); }
    // Needs a loaded scene. Take the container, and the bus below, again after each Load, because
    // they belong to the current scene.
    engine::di::Container& Scene() { return engine::di::SceneContexts::CurrentScene()->GetContainer(); }
    engine::di::SignalBus& SceneBus() { return *Scene().Resolve<engine::di::SignalBus>(); }
    MiniGames::Service::IGameDataService& GameData() {
        return *Project().Resolve<MiniGames::Service::IGameDataService>();
    }
    engine::KeyValueStore& Store() { return engine::KeyValueStore::Main(); }
    // The store as a fresh launch would read it from disk.
    engine::KeyValueStore StoreOnDisk() const {
        engine::KeyValueStore::Main().Flush();  // the game's saves are written on a thread of their own
        // A separate object built from the file, so it shows what was really saved and not what
        // the running store holds in memory.
        return engine::KeyValueStore(data / engine::KeyValueStore::kMainFileName);
    }

    // Declared first and therefore destroyed last: the folder outlasts the canvas and the
    // recorders.
    testsupport::TempDir data;
    engine::Canvas canvas;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<CountingRateUs> rateUs = std::make_shared<CountingRateUs>();
    std::shared_ptr<engine::consent::IConsentSdk> consent;

private:
    // Kept so that Relaunch starts the project in the same mode as the constructor.
    Services services_;

    void StartProject() {
        if (services_ == Services::Real) {
            // The real start-up binds its own services, so the recorders above stay empty in this
            // mode and tests have to read the log instead.
            Installers::StartGame(canvas);
            return;
        }
        auto& project = engine::di::SceneContexts::Project();
        // Capturing this is sound only while the world outlives the project context, which the
        // destructor's order ensures.
        project.AddInstaller([this](engine::di::Container& c) {
            c.Bind<Tools::Analytic::IAnalyticService>().FromInstance(analytics);
            c.Bind<Tools::Sounds::ISoundService>().FromInstance(sound);
            c.Bind<Tools::RateUs::IRateUsService>().FromInstance(rateUs);
            c.Bind<engine::consent::IConsentSdk>().FromInstance(consent);
            c.BindInterfacesTo<MiniGames::Service::GameDataService>().AsSingle();
            // The project installer itself is not run here, so its signals are declared by hand
            // for the scenes that use them.
            Installers::Project::ProjectInstaller::DeclareSignals(*c.Resolve<engine::di::SignalBus>());
        });
        project.AddInstaller(std::make_shared<Glossbind::LocalizationProjectInstaller>());
        project.AddInstaller(std::make_shared<Tessel::TesselInstaller>(Tessel::EWindowLayer::Project));
        // Start follows once all installers are added. No scene is queued in this mode, so a test
        // picks its own with Load.
        project.Start();
        Installers::RegisterGameScenes();
    }
};

}  // namespace shelltest
