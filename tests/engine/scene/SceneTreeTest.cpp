/*
 * Checks path lookup in a node tree, delayed destruction, and scene switching on a canvas. Trees
 * are built with Add and owned from the root down, so tests hold a NodeWeak where they need to see
 * an object die. The scene tests register a builder, request it with LoadScene, and let
 * ProcessPendingLoad do the switch. SceneManager, Log and DestroyQueue are reached through static
 * calls and outlive a single test, so the Scenes fixture cleans up around each one.
 */
#include "engine/resources/AssetError.h"
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// The parent shares ownership through AddChild, so the result may be dropped or kept as a
// NodeWeak, and in nested calls the middle node stays alive in the tree.
NodePtr Add(Node& parent, const std::string& name, bool active = true) {
    NodePtr n = Node::Create(name);
    n->SetActive(active);
    parent.AddChild(n);
    return n;
}

TEST(Find, PathRules) {
    NodePtr root = Node::Create("root");
    NodePtr hidden = Add(*root, "Window", false);
    // Active itself, but under an inactive Window. Though first in tree order, it must lose the
    // lookup of "sugar" to the one in layer, so the state of the ancestors counts too.
    Add(*hidden, "sugar");
    NodePtr window = Add(*root, "Window");
    NodePtr deep = Add(*Add(*window, "layer"), "sugar");
    NodePtr hotdog = Add(*Add(*root, "Persistent"), "HotdogFirst");
    NodePtr sugar = Add(*Add(*hotdog, "panel"), "sugar");

    struct Case {
        const char* path;
        Node* expected;
    } cases[] = {
        {"Window", window.get()},            // active before inactive, even if later in order
        {"Window/sugar", deep.get()},        // any depth below the previous match
        {"HotdogFirst/sugar", sugar.get()},  // deep under another root child
        {"sugar", deep.get()},               // the first active one in tree order
        {"Window/missing", nullptr},
        {"", nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(root->Find(c.path), c.expected);
    }
    window->SetActive(false);
    EXPECT_EQ(root->Find("Window"), hidden.get());  // both inactive: the first in tree order
}

TEST(DestroyQueue, DelayedDestroyDetachesWhenDueAndWeakRefsExpire) {
    NodePtr root = Node::Create("root");
    NodeWeak now = Add(*root, "now");
    NodeWeak later = Add(*root, "later");
    now.lock()->Destroy();
    // The delay is counted down by the times given to Flush: totals of 0.1 and 0.4 leave the node
    // alive, and 0.6 passes 0.5 and removes it.
    later.lock()->Destroy(0.5f);
    DestroyQueue::Flush(0.1f);
    EXPECT_TRUE(now.expired());
    ASSERT_FALSE(later.expired());
    EXPECT_FALSE(later.lock()->IsDestroyed());
    DestroyQueue::Flush(0.3f);
    EXPECT_FALSE(later.expired());
    DestroyQueue::Flush(0.2f);
    EXPECT_TRUE(later.expired());
    EXPECT_EQ(root->ChildCount(), 0u);
}

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        // The sink captures this and writes to log_, so TearDown has to remove it before the
        // fixture is destroyed.
        sink_ = Log::AddSink([this](LogLevel, const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        Log::RemoveSink(sink_);
        SceneManager::Reset();
        DestroyQueue::Clear();
    }
    Canvas canvas;
    std::vector<std::string> log_;
    int sink_ = 0;
};

TEST_F(Scenes, LoadIsDeferredAndDisposesTheOldSceneButKeepsSurvivors) {
    std::vector<std::string> order;
    NodeWeak oldItem, survivor;
    SceneManager::Register("Menu", [&](Node& root) {
        order.push_back("build Menu");
        oldItem = Add(root, "item");
        NodePtr s = Add(root, "music");
        s->survivesSceneLoad = true;
        survivor = s;
        // The flag sits on a grandchild of the scene root, where it does not save the node: it
        // goes away with its parent.
        Add(*Add(root, "deep"), "keepOnlyDirectChildren")->survivesSceneLoad = true;
    });
    SceneManager::Register("Pizza", [&](Node& root) {
        order.push_back("build Pizza");
        Add(root, "dough");
    });
    SceneManager::OnSceneUnloading([&](const std::string& s) {
        order.push_back("unloading " + s);
        EXPECT_FALSE(oldItem.expired());  // the old objects are still there
    });
    SceneManager::OnSceneLoaded([&](const std::string& s) { order.push_back("loaded " + s); });

    SceneManager::LoadScene("Menu");
    EXPECT_EQ(SceneManager::SceneRoot(), nullptr);  // nothing until the next frame
    SceneManager::ProcessPendingLoad(canvas);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    ASSERT_NE(SceneManager::SceneRoot(), nullptr);
    EXPECT_EQ(SceneManager::SceneRoot()->Parent(), &canvas.Root());

    SceneManager::LoadScene("Pizza");
    SceneManager::ProcessPendingLoad(canvas);
    // The first load has no scene to unload and so adds no unloading entry. On the second,
    // listeners hear of the unloading before the new builder runs.
    EXPECT_EQ(order, (std::vector<std::string>{"build Menu", "loaded Menu", "unloading Menu", "build Pizza",
                                               "loaded Pizza"}));
    // The test never calls DestroyQueue::Flush, so the load itself must have released the old
    // nodes.
    EXPECT_TRUE(oldItem.expired());
    ASSERT_FALSE(survivor.expired());
    Node& persistent = SceneManager::PersistentRoot(canvas);
    EXPECT_EQ(survivor.lock()->Parent(), &persistent);
    EXPECT_EQ(canvas.Root().Find("keepOnlyDirectChildren"), nullptr);
    // One scene root, drawn below the persistent root.
    EXPECT_EQ(canvas.Root().ChildCount(), 2u);
    EXPECT_EQ(canvas.Root().Child(0), SceneManager::SceneRoot());
    EXPECT_EQ(canvas.Root().Child(1), &persistent);
    EXPECT_NE(canvas.Root().Find("dough"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsLoggedAndIgnored) {
    SceneManager::Register("Menu", [](Node& root) { Add(root, "menu"); });
    SceneManager::LoadScene("Menu");
    SceneManager::ProcessPendingLoad(canvas);
    SceneManager::LoadScene("Nowhere");
    SceneManager::ProcessPendingLoad(canvas);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_NE(canvas.Root().Find("menu"), nullptr);
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.back().find("[SceneManager]"), std::string::npos);
    EXPECT_NE(log_.back().find("Nowhere"), std::string::npos);
}

TEST_F(Scenes, TheLastRequestInAFrameWinsAndRemovedListenersStayQuiet) {
    std::vector<std::string> built;
    for (const char* name : {"A", "B"})
        SceneManager::Register(name, [&built, name](Node&) { built.push_back(name); });
    int heard = 0;
    int id = SceneManager::OnSceneLoaded([&](const std::string&) { ++heard; });
    SceneManager::RemoveListener(id);
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B");
    SceneManager::ProcessPendingLoad(canvas);
    // A second call without a new request must do nothing; if the request were not consumed, the
    // builder would run twice.
    SceneManager::ProcessPendingLoad(canvas);
    EXPECT_EQ(built, std::vector<std::string>{"B"});
    EXPECT_EQ(heard, 0);
}

TEST_F(Scenes, AFailingBuilderIsLogged) {
    // An ordinary exception from a builder is caught and its text logged, and the scene still
    // counts as the active one.
    SceneManager::Register("Broken", [](Node&) { throw std::runtime_error("no template"); });
    SceneManager::LoadScene("Broken");
    SceneManager::ProcessPendingLoad(canvas);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Broken");
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.back().find("no template"), std::string::npos);
}

TEST_F(Scenes, ABrokenShippedFileStopsTheLoadWithItsName) {
    // Unlike a programming error, a damaged asset cannot be played around: it must reach the
    // app, which reports the file and exits with status 2.
    SceneManager::Register("Damaged", [](Node&) { throw AssetError("templates/Damaged.json", "not JSON"); });
    SceneManager::LoadScene("Damaged");
    try {
        SceneManager::ProcessPendingLoad(canvas);
        FAIL() << "the asset error was swallowed";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.File(), "templates/Damaged.json");
    }
}

}  // namespace
