/*
 * Tests the stack of windows on each layer by sending requests and comparing the journal, the
 * stack and the current window afterwards. A table covers the ordinary sequences, and the later
 * tests cover state depth, reset, failed requests, closing by name and the separation of layers.
 * Most tests build a new WindowWorld for each case, since stacks and controller states carry over
 * from step to step. The last ones dispose the scene while the project lives on, to show what ends
 * with it.
 */
#include <gtest/gtest.h>

#include "WindowWorld.h"
#include "engine/automation/AutomationHost.h"
#include "support/LogLines.h"

using namespace tesseltest;
using Tessel::EWindowLayer;
using Tessel::SignalExtensions;
using Strings = std::vector<std::string>;

namespace {

// One row: build a stack with before, send request, then compare what changed and what is left.
struct StackCase {
    const char* name;
    Strings before;   // requests that build the stack
    std::string request;
    Strings changes;  // every view change and notification the request causes, in order
    // Names run from the top down, the reverse of the order in which before opened them.
    Strings stackAfter;  // top first
    // Empty when no window has been current.
    std::string currentAfter;
};

// A normal window hides whatever is visible under it. A pop-up takes just the focus from a normal
// window or from a pop-up that stays visible (G), but hides a pop-up that does not (F). Calls are
// made for real changes alone: with A and G open, B hides A without an unfocus, because A lost its
// focus when G came. Opening reports Show, Active, Focus after the views have changed; going back
// reports Close once the closed window is hidden, then Active and Focus for the window uncovered,
// with no second Show.
const StackCase kStackCases[] = {
    // The window sequences the game uses (G = the in-game overlay, F = the finish pop-up).
    {"empty, open normal", {}, "A",
     {"A show", "A focus", "Show(A)", "Active(A)", "Focus(A)"}, {"A"}, "A"},
    {"pop-up over normal", {"A"}, "G",
     {"A unfocus", "G show", "G focus", "Show(G)", "Active(G)", "Focus(G)"}, {"G", "A"}, "G"},
    {"normal over pop-up hides both", {"A", "G"}, "B",
     {"A hide", "G hide", "G unfocus", "B show", "B focus", "Show(B)", "Active(B)", "Focus(B)"},
     {"B", "G", "A"}, "B"},
    {"overlay pushed again", {"A", "G", "B"}, "G",
     {"B unfocus", "G show", "G focus", "Show(G)", "Active(G)", "Focus(G)"}, {"G", "B", "G", "A"}, "G"},
    {"pop-up over a pop-up that stays visible", {"A", "G", "B", "G"}, "F",
     {"G unfocus", "F show", "F focus", "Show(F)", "Active(F)", "Focus(F)"}, {"F", "G", "B", "G", "A"}, "F"},
    {"back from the finish pop-up", {"A", "G", "B", "G", "F"}, "<",
     {"F hide", "F unfocus", "Close(F)", "G focus", "Active(G)", "Focus(G)"}, {"G", "B", "G", "A"}, "G"},
    {"back from the overlay", {"A", "G"}, "<",
     {"G hide", "G unfocus", "Close(G)", "A focus", "Active(A)", "Focus(A)"}, {"A"}, "A"},

    // Edge cases.
    {"pop-up on an empty stack", {}, "F",
     {"F show", "F focus", "Show(F)", "Active(F)", "Focus(F)"}, {"F"}, "F"},
    {"normal over a lone pop-up hides it", {"F"}, "A",
     {"F hide", "F unfocus", "A show", "A focus", "Show(A)", "Active(A)", "Focus(A)"}, {"A", "F"}, "A"},
    {"closing it restores the lone pop-up", {"F", "A"}, "<",
     {"A hide", "A unfocus", "Close(A)", "F show", "F focus", "Active(F)", "Focus(F)"}, {"F"}, "F"},
    {"the same window twice", {"A"}, "A",
     {"A hide", "A unfocus", "A show", "A focus", "Show(A)", "Active(A)", "Focus(A)"}, {"A", "A"}, "A"},
    {"back from the second copy", {"A", "A"}, "<",
     {"A hide", "A unfocus", "Close(A)", "A show", "A focus", "Active(A)", "Focus(A)"}, {"A"}, "A"},
    // F is hidden when G opens over it and is left alone by B.
    {"normal over two pop-ups", {"A", "F", "G"}, "B",
     {"A hide", "G hide", "G unfocus", "B show", "B focus", "Show(B)", "Active(B)", "Focus(B)"},
     {"B", "G", "F", "A"}, "B"},
    {"closing it restores the visible ones", {"A", "F", "G", "B"}, "<",
     {"B hide", "B unfocus", "Close(B)", "A show", "G show", "G focus", "Active(G)", "Focus(G)"},
     {"G", "F", "A"}, "G"},
    {"back over pop-ups only", {"F", "G"}, "<",
     {"G hide", "G unfocus", "Close(G)", "F show", "F focus", "Active(F)", "Focus(F)"}, {"F"}, "F"},
    {"back on an empty stack", {}, "<", {}, {}, ""},
};

}  // namespace

TEST(WindowsController, StackRequestsChangeStatesAndNotifyInOrder) {
    for (const auto& k : kStackCases) {
        // A new world for each row, as controllers remember their states.
        WindowWorld world;
        world.ListenTo(EWindowLayer::Local);
        for (auto& step : k.before) world.Do(step);
        // Clears what the preparing steps wrote, so the comparison covers the one request.
        Journal().clear();
        world.Do(k.request);
        EXPECT_EQ(Journal(), k.changes) << k.name;
        EXPECT_EQ(world.StackNames(world.Local()), k.stackAfter) << k.name;
        // Read from the scene's container, which has a window state of its own.
        EXPECT_EQ(world.Scene().Resolve<Tessel::IWindowState>()->CurrentWindowName(), k.currentAfter) << k.name;
    }
}

TEST(WindowsController, EveryPushAddsAStateAndEveryBackRemovesOne) {
    WindowWorld world;
    world.Do("A");
    world.Do("A");
    world.Do("A");
    // The first open gives depth 1. Each further open of A adds a covering state for the old copy
    // and a state for the new one: 1, 3, 5. Each back takes both away again: 5, 3, 1.
    EXPECT_EQ(world.Controller<0>().StateDepth(), 5u);  // three opens, two coverings
    world.Do("<");
    world.Do("<");
    EXPECT_EQ(world.Controller<0>().StateDepth(), 1u);
    EXPECT_TRUE(world.Controller<0>().IsActive());
    EXPECT_TRUE(world.Controller<0>().InFocus());
}

TEST(WindowsController, ALonePopUpBecomesTheCurrentWindowAfterTheNormalOneCloses) {
    WindowWorld world;
    world.Do("F");
    // A pop-up opened on an empty stack is not taken as the normal window.
    EXPECT_EQ(world.Local().CurrentNormalWindow(), nullptr);
    world.Do("A");
    // A single open of A puts two hidden states on F, one more than usual, for a depth of 1 + 2.
    // The back has to remove both, or F would stay hidden.
    EXPECT_EQ(world.Controller<3>().StateDepth(), 3u);  // hidden twice
    world.Do("<");
    EXPECT_EQ(world.Controller<3>().StateDepth(), 1u);
    ASSERT_NE(world.Local().CurrentNormalWindow(), nullptr);
    // Once uncovered, F takes the place of the normal window although it is a pop-up.
    EXPECT_EQ(world.Local().CurrentNormalWindow()->Name(), "F");
}

TEST(WindowsController, OpenRootAndReset) {
    WindowWorld world;
    world.Do("A");
    world.SceneBus().Fire(Tessel::Signals::SignalOpenRootWindow{}, EWindowLayer::Local);
    EXPECT_EQ(world.StackNames(world.Local()), Strings{"A"});  // one window: nothing to do

    world.Do("G");
    world.Do("B");
    // The stack is B, G, A here; everything above the first window is closed and A gets the focus
    // back.
    world.SceneBus().Fire(Tessel::Signals::SignalOpenRootWindow{}, EWindowLayer::Local);
    EXPECT_EQ(world.StackNames(world.Local()), Strings{"A"});
    EXPECT_TRUE(world.Controller<0>().InFocus());
    EXPECT_FALSE(world.Controller<2>().IsActive());

    // Unlike opening the root, this removes the bottom window too and leaves A inactive.
    world.Local().Reset();
    EXPECT_TRUE(world.Local().Windows().empty());
    EXPECT_EQ(world.Local().CurrentNormalWindow(), nullptr);
    EXPECT_FALSE(world.Controller<0>().IsActive());
    world.Local().Reset();  // empty stack: only forgets the current window
    EXPECT_EQ(world.Local().CurrentNormalWindow(), nullptr);
}

TEST(WindowsController, OpensByName) {
    WindowWorld world;
    // By name and by type value lead to the same result; B, opened second, is on top.
    SignalExtensions::OpenWindow(world.SceneBus(), std::string("G"), EWindowLayer::Local);
    SignalExtensions::OpenWindow(world.SceneBus(), Tessel::WindowType::Of<WinB>(), EWindowLayer::Local);
    EXPECT_EQ(world.StackNames(world.Local()), (Strings{"B", "G"}));
}

TEST(WindowsController, BadOpenRequestsAreLoggedAndPushNothing) {
    // The rows hold plain function pointers, which works because the lambdas capture nothing.
    struct Case {
        const char* name;
        void (*fire)(engine::di::SignalBus&);
        const char* logged;
    };
    const Case cases[] = {
        {"no window named", [](engine::di::SignalBus& b) { b.Fire(Tessel::Signals::SignalOpenWindow{}, EWindowLayer::Local); },
         "names no window"},
        {"unknown name",
         [](engine::di::SignalBus& b) { SignalExtensions::OpenWindow(b, std::string("Nope"), EWindowLayer::Local); },
         "no window named 'Nope'"},
        {"unbound type", [](engine::di::SignalBus& b) { SignalExtensions::OpenWindow<WinUnbound>(b, EWindowLayer::Local); },
         "tesseltest::WinUnbound"},
        // S lives on the Project layer only.
        {"window of the other layer",
         [](engine::di::SignalBus& b) { SignalExtensions::OpenWindow(b, std::string("Missing"), EWindowLayer::Project); },
         "no window named 'Missing'"},
    };
    for (const auto& k : cases) {
        WindowWorld world;
        // Gives the layer a focused window, so that a failed request which disturbed the stack or
        // the focus would show up.
        world.Do("A");
        world.ListenTo(EWindowLayer::Local);
        Journal().clear();
        // Created after the setup, next to the request whose log lines it is meant to check.
        testsupport::LogLines lines;
        k.fire(world.SceneBus());
        // The common prefix must be there for each kind of mistake; the next check looks for the
        // part that explains this one.
        EXPECT_TRUE(lines.Contains(engine::LogLevel::Error, "[WindowsController] Cannot open window")) << k.name;
        EXPECT_TRUE(lines.Contains(k.logged)) << k.name;
        EXPECT_TRUE(Journal().empty()) << k.name;
        EXPECT_EQ(world.StackNames(world.Local()), Strings{"A"}) << k.name;
        // One row aims at the Project layer, so that stack has to stay empty as well.
        EXPECT_TRUE(world.ProjectLayer().Windows().empty()) << k.name;
        EXPECT_TRUE(world.Controller<0>().InFocus()) << k.name;
    }
}

// A close that names its window (one that runs after an animation) closes that window even
// when another was opened over it meanwhile, and nothing once it is gone.
TEST(WindowsController, ABackNamingItsWindowClosesThatWindow) {
    // With F over G over A, closing G takes F along and leaves A. With G, B, G, A just the upper G
    // goes. When G is not in the stack nothing changes and a warning is logged.
    struct Case {
        const char* name;
        Strings before;
        std::string request;
        Strings stackAfter;  // top first
        bool warned;
    } cases[] = {
        {"the named window on top", {"A", "G"}, "<G", {"A"}, false},
        {"a pop-up opened over it since", {"A", "G", "F"}, "<G", {"A"}, false},
        {"the topmost of two copies", {"A", "G", "B", "G"}, "<G", {"B", "G", "A"}, false},
        {"no longer open", {"A", "F"}, "<G", {"F", "A"}, true},
        {"an empty stack", {}, "<G", {}, true},
    };
    for (const auto& k : cases) {
        WindowWorld world;
        for (auto& step : k.before) world.Do(step);
        testsupport::LogLines lines;
        world.Do(k.request);
        EXPECT_EQ(world.StackNames(world.Local()), k.stackAfter) << k.name;
        EXPECT_EQ(lines.Contains(engine::LogLevel::Warning, "Back request for 'G', which is not open"), k.warned)
            << k.name;
    }
    // Repeats the second row to look at the controllers: closing G under F must undo the states of
    // both, or one of them would stay on screen.
    WindowWorld world;
    for (auto step : {"A", "G", "F", "<G"}) world.Do(step);
    EXPECT_TRUE(world.Controller<0>().IsActive());
    EXPECT_TRUE(world.Controller<0>().InFocus()) << "focus goes back to the window under the closed one";
    EXPECT_FALSE(world.Controller<2>().IsActive());
    EXPECT_FALSE(world.Controller<3>().IsActive());
}

TEST(WindowsController, LayersAreIndependent) {
    WindowWorld world;
    world.Do("A");
    // From the scene, the Project layer is reached through the project bus.
    SignalExtensions::OpenWindow<WinS>(world.SceneBus(), EWindowLayer::Project);
    EXPECT_EQ(world.StackNames(world.ProjectLayer()), Strings{"S"});
    EXPECT_TRUE(world.Controller<0>().InFocus());  // the Local window keeps its focus

    // A plain back goes to the Local layer, so S stays open on the Project layer.
    world.Do("<");
    EXPECT_TRUE(world.Local().Windows().empty());
    EXPECT_EQ(world.StackNames(world.ProjectLayer()), Strings{"S"});

    world.Do("B");
    // Sent on the scene's bus, yet it closes the Project window and leaves B alone.
    SignalExtensions::BackWindow(world.SceneBus(), EWindowLayer::Project);
    EXPECT_TRUE(world.ProjectLayer().Windows().empty());
    EXPECT_EQ(world.StackNames(world.Local()), Strings{"B"});
    // The name stays "S" although the Project stack is now empty: closing the last window does not
    // clear it. Each context has its own window state, so the scene answers "B".
    EXPECT_EQ(world.project.GetContainer().Resolve<Tessel::IWindowState>()->CurrentWindowName(), "S");
    EXPECT_EQ(world.Scene().Resolve<Tessel::IWindowState>()->CurrentWindowName(), "B");
}

TEST(WindowsController, TopWindowQueryAnswersPerLayer) {
    WindowWorld world;
    const auto& query = engine::GetTopWindowQuery();
    // Stops here if no query is installed, since calling an empty function would throw.
    ASSERT_TRUE(query);
    // A marker value, so the next check proves that the query wrote the empty name itself. True
    // with an empty name means the layer exists with nothing open; false means there is no such
    // layer.
    std::string name = "?";
    EXPECT_TRUE(query("Local", name));
    EXPECT_EQ(name, "");
    world.Do("A");
    world.Do("G");
    SignalExtensions::OpenWindow<WinS>(world.SceneBus(), EWindowLayer::Project);
    EXPECT_TRUE(query("Local", name));
    EXPECT_EQ(name, "G");
    EXPECT_TRUE(query("Project", name));
    EXPECT_EQ(name, "S");
    EXPECT_FALSE(query("Elsewhere", name));

    // Takes away the Local layer while the project's answer stays. The world's destructor disposes
    // the scene again, so a second call has to be harmless.
    world.scene->Dispose();
    EXPECT_FALSE(query("Local", name));  // no scene, no Local layer
    EXPECT_TRUE(query("Project", name));
}

TEST(WindowsController, EndingTheSceneReleasesItsSubscriptions) {
    // An object of the scene that listens to a Project layer signal, the kind of subscription that
    // could outlast its owner.
    struct SceneListener : engine::di::IInitializable, engine::di::IDisposable {
        explicit SceneListener(std::shared_ptr<engine::di::SignalBus> bus) : bus_(std::move(bus)) {}
        void Initialize() override {
            // The handler holds a bare this, so the subscription must end before the listener is
            // destroyed.
            sub_ = bus_->Subscribe<Tessel::Signals::SignalFocusWindow>(EWindowLayer::Project, [this] { ++hits; });
        }
        void Dispose() override { sub_.Dispose(); }
        std::shared_ptr<engine::di::SignalBus> bus_;
        engine::di::SignalSubscription sub_;
        int hits = 0;
    };
    WindowWorld world;
    auto& scene = world.Scene();
    // Bound after the scene has started, which is why the test calls Initialize itself.
    scene.Bind<SceneListener>().AsSingle().WithFactory(
        [](engine::di::Container& c) { return std::make_shared<SceneListener>(c.Resolve<engine::di::SignalBus>()); });
    // This pointer keeps the listener alive after the scene is disposed, so hits can still be
    // read.
    auto listener = scene.Resolve<SceneListener>();
    listener->Initialize();
    world.Do("A");

    // The project's bus is used directly, because the scene's bus cannot be relied on once the
    // scene is gone.
    auto& projectBus = world.ProjectBus();
    SignalExtensions::OpenWindow<WinS>(projectBus, EWindowLayer::Project);
    EXPECT_EQ(listener->hits, 1);

    world.scene->Dispose();
    SignalExtensions::BackWindow(projectBus, EWindowLayer::Project);  // pops S: focus goes nowhere
    SignalExtensions::OpenWindow<WinS>(projectBus, EWindowLayer::Project);
    // S took the focus a second time just above, so a subscription still in place would have made
    // this 2.
    EXPECT_EQ(listener->hits, 1);
    // The scene's windows controller no longer answers either: its bus is gone and the project
    // layer's requests never reach it.
    EXPECT_EQ(world.StackNames(world.ProjectLayer()), Strings{"S"});
}
