/*
 * Checks how a project context and the scene contexts below it fit together: a scene resolves the
 * project's bindings, has a signal bus of its own whose parent is the project's, and gives up its
 * subscriptions when it ends. Each context gets its installers first and is then started; the
 * project is started before a scene is made under it. Listener carries the test signal from the
 * project bus to a hit counter, which shows whether a scene is still subscribed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Context.h"
#include "engine/di/SignalBus.h"

using namespace engine::di;

namespace {

struct GameOver {};

// A scene object that listens to a project-wide signal, the way controllers do.
struct Listener : IInitializable {
    Listener(std::shared_ptr<SignalBus> bus, int* hits) : bus_(std::move(bus)), hits_(hits) {}
    // The bus passed in is the scene's, but GameOver is declared on the project bus, so the
    // subscription lives there and has to be ended when the scene goes. The handler captures this,
    // so it must not run after the Listener is gone.
    void Initialize() override { sub_ = bus_->Subscribe<GameOver>([this] { ++*hits_; }); }
    std::shared_ptr<SignalBus> bus_;
    int* hits_;
    SignalSubscription sub_;
};

struct Service {
    std::string name = "project service";
};

}  // namespace

TEST(Context, SceneSeesProjectBindingsAndInstallersRunInOrder) {
    Context project("Project");
    std::vector<std::string> order;
    project.AddInstaller([&](Container& c) {
        order.push_back("project");
        c.Bind<Service>().AsSingle();
    });
    project.Start();
    Context scene("Scene", &project);
    scene.AddInstaller([&](Container&) { order.push_back("scene 1"); });
    scene.AddInstaller([&](Container&) { order.push_back("scene 2"); });
    scene.Start();
    EXPECT_EQ(order, (std::vector<std::string>{"project", "scene 1", "scene 2"}));
    EXPECT_EQ(scene.GetContainer().Resolve<Service>(), project.GetContainer().Resolve<Service>());
    EXPECT_NE(scene.GetContainer().Resolve<SignalBus>(), project.GetContainer().Resolve<SignalBus>());
    EXPECT_EQ(scene.GetContainer().Resolve<SignalBus>()->Parent(), project.GetContainer().Resolve<SignalBus>());
}

TEST(Context, EndingASceneReleasesItsSubscriptions) {
    Context project("Project");
    project.AddInstaller([](Container& c) {
        // SignalBus can be resolved inside an installer because the context has bound it before
        // the installers run.
        c.Resolve<SignalBus>()->DeclareSignal<GameOver>().OptionalSubscriber();
    });
    project.Start();
    auto projectBus = project.GetContainer().Resolve<SignalBus>();

    int hits = 0;
    {
        Context scene("Scene", &project);
        scene.AddInstaller([&hits](Container& c) {
            c.Bind<Listener>().AsSingle().WithFactory(
                [&hits](Container& c) { return std::make_shared<Listener>(c.Resolve<SignalBus>(), &hits); });
        });
        scene.Start();
        projectBus->Fire(GameOver{});
        EXPECT_EQ(hits, 1);
        scene.Dispose();
        // The context object still exists here, so this fire shows that Dispose itself ends the
        // subscription, not the destructor.
        projectBus->Fire(GameOver{});
        EXPECT_EQ(hits, 1);
    }
    projectBus->Fire(GameOver{});
    EXPECT_EQ(hits, 1);
}

#include "engine/di/SceneContexts.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

TEST(SceneContexts, EachLoadedSceneGetsAFreshContextUnderTheProject) {
    engine::SceneManager::Reset();
    SceneContexts::Reset();
    auto& project = SceneContexts::Project();
    project.AddInstaller([](Container& c) {
        c.Resolve<SignalBus>()->DeclareSignal<GameOver>().OptionalSubscriber();
    });
    project.Start();
    SceneContexts::EndSceneOnUnload();

    int hits = 0;
    std::vector<Context*> seen;
    auto builder = [&](engine::Node&) {
        auto& ctx = SceneContexts::BeginScene(engine::SceneManager::ActiveSceneName());
        ctx.AddInstaller([&hits](Container& c) {
            c.Bind<Listener>().AsSingle().WithFactory(
                [&hits](Container& c) { return std::make_shared<Listener>(c.Resolve<SignalBus>(), &hits); });
        });
        ctx.Start();
        seen.push_back(&ctx);
    };
    engine::SceneManager::Register("First", builder);
    engine::SceneManager::Register("Second", builder);
    engine::Canvas canvas;
    auto projectBus = project.GetContainer().Resolve<SignalBus>();

    engine::SceneManager::LoadScene("First");
    engine::SceneManager::ProcessPendingLoad(canvas);
    projectBus->Fire(GameOver{});
    EXPECT_EQ(hits, 1);

    engine::SceneManager::LoadScene("Second");
    engine::SceneManager::ProcessPendingLoad(canvas);
    // The count goes from 1 to 2; a listener left over from the first scene would make it 3.
    projectBus->Fire(GameOver{});
    EXPECT_EQ(hits, 2);  // only the second scene's listener is left
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(SceneContexts::CurrentScene(), seen.back());
    EXPECT_EQ(SceneContexts::CurrentScene()->Parent(), &project);

    SceneContexts::EndScene();
    projectBus->Fire(GameOver{});
    EXPECT_EQ(hits, 2);
    // The scene registry and contexts are static and the builder captures locals by reference, so
    // both are reset before this test returns.
    SceneContexts::Reset();
    engine::SceneManager::Reset();
}
