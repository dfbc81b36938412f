// The stacking rules on their own, where the burger's buttons cannot reach them: the layer
// limit, the heights, the lock.
#include <gtest/gtest.h>

#include "MiniGames/General/Stacking/LayerStack.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace frystacktest {
namespace {

using MiniGames::General::LayerStack;
using MiniGames::General::StackItem;

// The stack is built from the two nodes above it, and members are initialised in the order they
// are declared, so base and layer must stay before it. The lambda makes the template: an image at
// height 20, switched off. The config holds plain pointers to both nodes, which the fixture owns
// and releases only after the stack is gone.
struct Fixture {
    engine::NodePtr base = engine::Node::Create("base");
    engine::NodePtr layer = engine::Node::Create("layer");
    LayerStack stack{[this] {
        layer->AddComponent<engine::Image>();
        layer->anchoredPosition = {0, 20};
        layer->SetActive(false);
        return MiniGames::General::LayerStackConfig{.base = base.get(), .layerTemplate = layer.get()};
    }()};
    static StackItem Item(int id, float offset = 30) {
        return {.name = "item" + std::to_string(id), .id = id, .sprite = "", .offset = offset, .sauce = false};
    }
    static StackItem Sauce(int id) { return {.name = "sauce", .id = 20 + id, .sprite = "", .offset = 10, .sauce = true}; }
};

TEST(LayerStack, LayersRiseByTheirOwnHeightFromTheTemplatesPlace) {
    Fixture f;
    ASSERT_EQ(f.stack.Add(Fixture::Item(1, 50)), LayerStack::Result::Placed);
    ASSERT_EQ(f.stack.Add(Fixture::Sauce(0)), LayerStack::Result::Placed);
    ASSERT_EQ(f.stack.Add(Fixture::Item(2, 40)), LayerStack::Result::Placed);
    ASSERT_EQ(f.base->ChildCount(), 3u);
    // The template's 20 plus the first offset of 50 gives 70, the sauce adds 10 for 80, and the
    // last item adds 40 for 120.
    EXPECT_EQ(f.base->Child(0)->anchoredPosition.y, 70);
    EXPECT_EQ(f.base->Child(1)->anchoredPosition.y, 80);
    EXPECT_EQ(f.base->Child(2)->anchoredPosition.y, 120);
    // The template itself is inactive, so each copy has to be switched on when it is placed.
    EXPECT_TRUE(f.base->Child(2)->IsActiveSelf());
    EXPECT_TRUE(f.base->Child(0)->GetComponent<engine::Image>()->preserveAspect);
}

TEST(LayerStack, ItemsStopAtTwentyThreeLayersWhileASauceMayStillCrownThem) {
    Fixture f;
    // Alternating, so that neither the per-item nor the sauce rule is in the way.
    for (int i = 0; i < 23; ++i)
        ASSERT_EQ(f.stack.Add(i % 2 == 0 ? Fixture::Item(i) : Fixture::Sauce(i)), LayerStack::Result::Placed) << i;
    // The loop ends on i = 22, an item, so 23 layers lie there with no sauce on top. Another item
    // is refused as Full, one sauce makes 24, and the next is refused for lying on a sauce.
    EXPECT_EQ(f.stack.Add(Fixture::Item(100)), LayerStack::Result::Full);
    EXPECT_EQ(f.stack.Add(Fixture::Sauce(1)), LayerStack::Result::Placed);
    EXPECT_EQ(f.stack.Add(Fixture::Sauce(2)), LayerStack::Result::SauceOnSauce);
    EXPECT_EQ(f.stack.Count(), 24);
}

TEST(LayerStack, ALockedStackNeitherGrowsNorShrinks) {
    Fixture f;
    f.stack.Add(Fixture::Item(1));
    f.stack.Lock();
    EXPECT_EQ(f.stack.Add(Fixture::Item(2)), LayerStack::Result::Locked);
    EXPECT_FALSE(f.stack.RemoveTop());
    EXPECT_EQ(f.stack.Count(), 1);
}

TEST(LayerStack, TakingOffFromAnEmptyStackIsHarmless) {
    Fixture f;
    EXPECT_FALSE(f.stack.RemoveTop());
    f.stack.Add(Fixture::Item(1));
    EXPECT_TRUE(f.stack.RemoveTop());
    EXPECT_EQ(f.stack.Count(), 0);
    // The count kept for each id must fall along with the total when a layer is taken off.
    EXPECT_EQ(f.stack.CountOf(1), 0);
}

}  // namespace
}  // namespace frystacktest
