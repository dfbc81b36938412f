/*
 * Exercises the view collections through a Rig, which puts a collection component into a small
 * scene and gives it a template, a root node and a container. The tests then create, remove, pool
 * and resize views and compare what the collection reports with what the node tree holds. Flushing
 * engine::DestroyQueue comes before the checks on weak node pointers and child counts, so removed
 * nodes have had their chance to go. The static collections work instead on tiles that Placed has
 * put in a tree beforehand. Misuse is checked by the type of the exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tessel/Abstracts/UiListCollection.h"
#include "Tessel/Abstracts/UiPooledCollection.h"
#include "Tessel/Abstracts/UiResizableListCollection.h"
#include "Tessel/Abstracts/UiStaticCollection.h"
#include "Tessel/Abstracts/UiUniqueCollection.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/di/Container.h"

using namespace Tessel;
using engine::Node;
using engine::NodePtr;

namespace {

// Records what reached the view, so a test can tell injection (injected) from parametrizing
// (label, number).
struct Row : UiView, IParametrizedView<std::string, int>, engine::di::IPostInject {
    void Parametrize(std::string l, int n) override {
        label = std::move(l);
        number = n;
    }
    // Keeps the bare address for comparison; the container must outlive any use of it.
    void PostInject(engine::di::Container& c) override { injected = &c; }
    std::string label;
    int number = 0;
    engine::di::Container* injected = nullptr;
};

struct Plain : UiView {};

// The key is the first Create argument and is also what Key() reports, which is how the unique
// collections file the tile. The default of -1 is a key that no test creates.
struct Tile : UiView, IParametrizedView<int, std::string>, IUniqueView<int> {
    void Parametrize(int k, std::string t) override {
        key = k;
        text = std::move(t);
    }
    int Key() const override { return key; }
    int key = -1;
    std::string text;
};

struct Wide : UiView, IParametrizedView<int, int, int, int, int, int, int> {
    void Parametrize(int a, int b, int c, int d, int e, int f, int g) override { sum = a + b + c + d + e + f + g; }
    int sum = 0;
};

// A collection component on its own node, with a root for its views and a container.
template <class TCollection>
struct Rig {
    // Declared first and so destroyed last, after the node pointers below, whose views may still
    // point to it.
    engine::di::Container container;
    NodePtr scene = Node::Create("Scene");
    NodePtr holder = Node::Create("Holder");
    NodePtr root = Node::Create("Root");
    TCollection* collection;
    explicit Rig(const std::string& viewName = "item") {
        scene->AddChild(holder);
        scene->AddChild(root);
        collection = holder->AddComponent<TCollection>();
        // The name is captured by value because the builder runs at Create, when the constructor's
        // argument is gone.
        collection->viewTemplate = ViewTemplate::FromBuilder([viewName] { return Node::Create(viewName); });
        collection->collectionRoot = root.get();
        // Done by hand, since AddComponent is given no container. Create throws std::logic_error
        // when the container is missing.
        collection->PostInject(container);
    }
    // The destructor body runs before the members go, so queued nodes are released while the
    // container and the scene still exist.
    ~Rig() { engine::DestroyQueue::Flush(0); }
};

// Returns an owning pointer to the view's node. Callers put it into a NodeWeak, so ownership ends
// with the statement and the weak pointer just watches the node.
NodePtr Keep(UiView& v) { return v.GetNode().SharedFromThis(); }

}  // namespace

TEST(UiListCollection, CreatesInjectedParametrizedViewsUnderTheRoot) {
    Rig<UiListCollection<Row, std::string, int>> rig;
    auto& a = rig.collection->Create("a", 1);
    auto& b = rig.collection->Create("b", 2);
    EXPECT_EQ(rig.collection->Count(), 2u);
    // Compares addresses: indexing must give the very view that Create returned, not a copy.
    EXPECT_EQ(&(*rig.collection)[1], &b);
    EXPECT_EQ(b.label, "b");
    EXPECT_EQ(b.number, 2);
    EXPECT_EQ(a.injected, &rig.container);
    EXPECT_EQ(a.GetNode().Parent(), rig.root.get());
    EXPECT_TRUE(a.IsShow());
    EXPECT_TRUE(a.GetNode().IsActiveSelf());
}

TEST(UiListCollection, RemovalDestroysAndMistakesAreErrors) {
    Rig<UiListCollection<Row, std::string, int>> rig;
    auto& c = *rig.collection;
    std::vector<engine::NodeWeak> nodes;
    // Row i carries the number i and is watched by nodes[i], so later checks can name the row that
    // went.
    for (int i = 0; i < 4; ++i) nodes.push_back(Keep(c.Create("r", i)));

    // Rows 0 1 2 3 become 0 2 3, so c[2] on the next line is row 3. That is why nodes[1] and
    // nodes[3] expire while the numbers 0 and 2 remain.
    c.RemoveAt(1);
    c.Remove(c[2]);  // the last one
    engine::DestroyQueue::Flush(0);
    EXPECT_TRUE(nodes[1].expired());
    EXPECT_TRUE(nodes[3].expired());
    ASSERT_EQ(c.Count(), 2u);
    EXPECT_EQ(c[0].number, 0);
    EXPECT_EQ(c[1].number, 2);

    EXPECT_THROW(c[2], std::out_of_range);
    EXPECT_THROW(c.RemoveAt(-1), std::out_of_range);
    // A view of the right type that this collection did not create: Remove must refuse it rather
    // than destroy a foreign node.
    auto strayNode = Node::Create("stray");
    auto* stray = strayNode->AddComponent<Row>();
    EXPECT_THROW(c.Remove(*stray), std::invalid_argument);

    c.Clear();
    engine::DestroyQueue::Flush(0);
    EXPECT_EQ(c.Count(), 0u);
    EXPECT_EQ(rig.root->ChildCount(), 0u);
}

TEST(UiListCollection, TakesUpToSevenParametersAndNeedsItsSetUp) {
    Rig<UiListCollection<Wide, int, int, int, int, int, int, int>> rig;
    EXPECT_EQ(rig.collection->Create(1, 2, 3, 4, 5, 6, 7).sum, 28);

    // The next two rigs are complete except for one thing each, so the exception can be put down
    // to that missing piece.
    Rig<UiListCollection<Plain>> noContainer;
    noContainer.collection->Container = nullptr;
    EXPECT_THROW(noContainer.collection->Create(), std::logic_error);
    Rig<UiListCollection<Plain>> noRoot;
    noRoot.collection->collectionRoot = nullptr;
    EXPECT_THROW(noRoot.collection->Create(), std::logic_error);
}

TEST(UiPooledCollection, DespawnedViewIsReusedShownAndReparented) {
    Rig<UiPooledCollection<Row, std::string, int>> rig;
    auto& c = *rig.collection;
    c.Create("a", 1);
    auto& second = c.Create("b", 2);
    c.Create("c", 3);

    // Three live views become two live and one pooled; the view is hidden but stays a valid
    // object, so the reference can still be used.
    c.Despawn(second);
    EXPECT_FALSE(second.IsShow());
    EXPECT_FALSE(second.GetNode().IsActiveSelf());
    EXPECT_EQ(c.Count(), 2u);
    EXPECT_EQ(c.PooledCount(), 1u);
    // Moves the pooled view away from the root, so the parent check after the next Create shows
    // that reuse puts it back.
    auto elsewhere = Node::Create("Elsewhere");
    second.SetParent(elsewhere.get());

    auto& reused = c.Create("d", 4);
    EXPECT_EQ(&reused, &second);
    EXPECT_TRUE(reused.IsShow());
    EXPECT_EQ(reused.GetNode().Parent(), rig.root.get());
    EXPECT_EQ(reused.label, "d");
    EXPECT_EQ(c.Count(), 3u);
    EXPECT_EQ(c.PooledCount(), 0u);
    // The reused view was second before; it now stands at the end, as a new one would.
    EXPECT_EQ(c.Items().back(), &reused);

    // The temporary node lives until the end of the full expression, so the stray view is still
    // valid while Despawn looks at it.
    EXPECT_THROW(c.Despawn(*Node::Create("x")->AddComponent<Row>()), std::invalid_argument);
}

TEST(UiPooledCollection, ClearPoolsEveryViewWithoutDestroying) {
    Rig<UiPooledCollection<Plain>> rig;
    auto& c = *rig.collection;
    auto& first = c.Create();
    c.Create();
    c.Clear();
    // Would destroy anything Clear had queued. Both children are still under the root afterwards,
    // so the views were pooled and not removed.
    engine::DestroyQueue::Flush(0);
    EXPECT_EQ(c.Count(), 0u);
    EXPECT_EQ(c.PooledCount(), 2u);
    EXPECT_EQ(rig.root->ChildCount(), 2u);
    EXPECT_EQ(&c.Create(), &first);  // the oldest pooled view comes back first
}

TEST(UiResizableListCollection, ResizeGrowsAtTheEndAndShrinksFromTheFront) {
    Rig<UiResizableListCollection<Plain>> rig;
    auto& c = *rig.collection;
    c.Resize(3);
    ASSERT_EQ(c.Count(), 3u);
    // Shrinking from 3 to 1 drops c[0] and c[1], so the survivor is the old c[2] and must be found
    // at index 0 with the same address.
    Plain* last = &c[2];
    std::vector<engine::NodeWeak> firstTwo{Keep(c[0]), Keep(c[1])};
    c.Resize(3);
    EXPECT_EQ(c.Count(), 3u);
    c.Resize(1);
    engine::DestroyQueue::Flush(0);
    ASSERT_EQ(c.Count(), 1u);
    EXPECT_EQ(&c[0], last);
    EXPECT_TRUE(firstTwo[0].expired());
    EXPECT_TRUE(firstTwo[1].expired());
    c.Resize(0);
    EXPECT_EQ(c.Count(), 0u);
    EXPECT_THROW(c.Resize(-1), std::invalid_argument);
}

TEST(UiUniqueCollection, KeyedKindsStoreUnderTheViewKey) {
    Rig<UiUniqueCollection<int, Tile, std::string>> sorted;
    Rig<UiUniqueOrderedCollection<int, Tile, std::string>> ordered;
    // Created as 3, 1, 2 so that key order (1, 2, 3) and creation order (3, 1, 2) differ and the
    // two kinds can be told apart.
    for (int key : {3, 1, 2}) {
        sorted.collection->Create(key, "t" + std::to_string(key));
        ordered.collection->Create(key, "t" + std::to_string(key));
    }
    auto keys = [](const std::vector<Tile*>& tiles) {
        std::vector<int> out;
        for (auto* t : tiles) out.push_back(t->Key());
        return out;
    };
    EXPECT_EQ(keys(sorted.collection->Items()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(keys(ordered.collection->Items()), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ((*ordered.collection)[1].text, "t1");

    auto& c = *ordered.collection;
    // Key 1 is taken. The flush before the child count makes sure that nothing left from the
    // refused call is still waiting for destruction.
    EXPECT_THROW(c.Create(1, "again"), std::invalid_argument);
    engine::DestroyQueue::Flush(0);
    EXPECT_EQ(c.Count(), 3u);
    EXPECT_EQ(ordered.root->ChildCount(), 3u);  // the rejected duplicate is gone

    // Taken before the removal, because c[1] throws once the key is gone.
    engine::NodeWeak removed = Keep(c[1]);
    c.Remove(1);
    engine::DestroyQueue::Flush(0);
    EXPECT_TRUE(removed.expired());
    EXPECT_FALSE(c.Contains(1));
    EXPECT_EQ(keys(c.Items()), (std::vector<int>{3, 2}));
    // The index is a key, not a position: two tiles remain, so a position of 1 would have been
    // valid.
    EXPECT_THROW(c[1], std::out_of_range);
    EXPECT_THROW(c.Remove(1), std::out_of_range);

    c.Clear();
    engine::DestroyQueue::Flush(0);
    EXPECT_EQ(c.Count(), 0u);
    EXPECT_EQ(ordered.root->ChildCount(), 0u);
}

namespace {

// Tiles that exist before any collection does. The parent node owns them through their nodes, and
// the pointers in tiles dangle once a tile's node is destroyed.
struct Placed {
    NodePtr parent = Node::Create("Placed");
    std::vector<Tile*> tiles;
    explicit Placed(int n) {
        for (int i = 0; i < n; ++i) {
            auto node = Node::Create("tile" + std::to_string(i));
            parent->AddChild(node);
            tiles.push_back(node->AddComponent<Tile>());
            // Set directly, since no collection parametrizes these tiles: Placed(3) gives the keys
            // 0, 10 and 20.
            tiles.back()->key = i * 10;
        }
    }
    ~Placed() { engine::DestroyQueue::Flush(0); }
};

}  // namespace

TEST(UiStaticCollection, ClearForgetsButKeepsTheViewsWhileUniqueStaticDestroysThem) {
    {
        Placed placed(3);
        auto holder = Node::Create("holder");
        auto* c = holder->AddComponent<UiStaticCollection<Tile>>(placed.tiles);
        // Removing one view does destroy it, 3 children to 2, unlike Clear below.
        c->RemoveAt(0);
        engine::DestroyQueue::Flush(0);
        EXPECT_EQ(placed.parent->ChildCount(), 2u);
        c->Clear();
        engine::DestroyQueue::Flush(0);
        EXPECT_EQ(c->Count(), 0u);
        EXPECT_EQ(placed.parent->ChildCount(), 2u);  // still on screen
    }
    {
        Placed placed(3);
        auto holder = Node::Create("holder");
        auto* c = holder->AddComponent<UiUniqueStaticCollection<int, Tile>>(placed.tiles);
        EXPECT_TRUE(c->Contains(20));
        // Looks up by key again: 10 belongs to the second tile.
        EXPECT_EQ(&(*c)[10], placed.tiles[1]);
        c->Remove(10);
        EXPECT_EQ(c->Items().size(), 2u);
        EXPECT_FALSE(c->Contains(10));
        c->Clear();
        engine::DestroyQueue::Flush(0);
        EXPECT_EQ(c->Count(), 0u);
        EXPECT_EQ(placed.parent->ChildCount(), 0u);
    }
    {
        Placed placed(2);
        // Gives both tiles the key 0, so building the collection must fail.
        placed.tiles[1]->key = 0;
        auto holder = Node::Create("holder");
        // The extra parentheses keep the comma in the template arguments from splitting the
        // macro's arguments.
        EXPECT_THROW((holder->AddComponent<UiUniqueStaticCollection<int, Tile>>(placed.tiles)), std::invalid_argument);
    }
}
