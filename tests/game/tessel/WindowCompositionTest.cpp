/*
 * Checks how controllers and views are put together and how a controller turns states into show,
 * hide and focus calls. The first tests resolve controllers from a full WindowWorld and look at
 * the canvas. The state tests drive one controller by hand through Bare and compare the journal
 * with an expected call list. The last test builds views from JSON and checks that elements are
 * found by name when the controller is resolved.
 */
#include <gtest/gtest.h>

#include "WindowWorld.h"

using namespace tesseltest;
using Tessel::UiControllerState;

TEST(WindowComposition, ViewsStartHiddenUnderTheCanvasWithTheWindowName) {
    WindowWorld world;
    // No window has been opened: resolving the controller is enough to get a view under the
    // canvas. It must be hidden in both senses, an inactive node and IsShow() false, with no state
    // on the controller.
    auto& view = world.Controller<0>().GetView();
    EXPECT_EQ(view.GetNode().Name(), "A");
    EXPECT_EQ(view.GetNode().Parent(), world.canvas.get());
    EXPECT_FALSE(view.GetNode().IsActiveSelf());
    EXPECT_FALSE(view.IsShow());
    EXPECT_FALSE(world.Controller<0>().IsActive());
    EXPECT_FALSE(world.Controller<0>().InFocus());
    EXPECT_EQ(world.Controller<0>().StateDepth(), 0u);
    EXPECT_EQ(world.Scene().Resolve<WinM>()->Controllers().size(), 3u);
}

TEST(WindowComposition, ControllersAreOrderedFrontToBackOnTheCanvas) {
    WindowWorld world;
    world.Do("A");
    // Drops the entries made by opening A, so the counts below cover the opening of M alone.
    Journal().clear();
    world.Do("M");
    auto& kids = world.canvas->Children();
    // Must stop the test here: with fewer children the unsigned index kids.size() - 3 would wrap
    // around.
    ASSERT_GE(kids.size(), 3u);
    // The last child is the front. WinM adds M0, M1, M2 in that order, so the first controller
    // added ends up in front.
    EXPECT_EQ(kids[kids.size() - 1]->Name(), "M0");
    EXPECT_EQ(kids[kids.size() - 2]->Name(), "M1");
    EXPECT_EQ(kids[kids.size() - 3]->Name(), "M2");
    for (const char* part : {"M0", "M1", "M2"}) {
        EXPECT_TRUE(world.canvas->FindChild(part)->IsActiveSelf()) << part;
        // Reordering the parts must not flicker: one show for each part and no hide on the way.
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), std::string(part) + " hide"), 0) << part;
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), std::string(part) + " show"), 1) << part;
    }
}

namespace {

// A controller on a bare node, without container or window.
struct Bare {
    engine::NodePtr node = engine::Node::Create("Bare");
    TestView<1>* view = node->AddComponent<TestView<1>>();
    // The aliasing constructor makes a pointer to the view that shares ownership of the node, so
    // the controller keeps the whole node alive.
    TestController<1> controller{std::shared_ptr<TestView<1>>(node, view)};
    Bare() { node->SetActive(false); }  // views start hidden
    // Same steps for each new state: push it, settle the sibling order, then make the view match
    // it.
    void Apply(const UiControllerState& s) {
        controller.SetState(s);
        controller.ProcessStateOrder();
        controller.ProcessState();
    }
    // Drops the top state and applies what is under it; with nothing left the view is hidden.
    void Back() {
        controller.Back();
        controller.ProcessState();
    }
};

}  // namespace

TEST(UiController, StateChangesOnlyCallWhatChanged) {
    struct Case {
        const char* name;
        std::vector<std::string> script;  // "TT", "TF", "FF" apply a state, "<" goes back
        std::vector<std::string> calls;
        bool shownAfter;
    };
    // Calls follow from comparing the new state with the current one. In the two-backs row, TT
    // gives show and focus, TF just unfocus, the first back returns to TT and gives focus, and the
    // second leaves no state and gives hide, then unfocus.
    const Case cases[] = {
        {"show and focus", {"TT"}, {"B show", "B focus"}, true},
        {"losing focus keeps the view", {"TT", "TF"}, {"B show", "B focus", "B unfocus"}, true},
        {"the same state twice is invisible", {"TT", "TT"}, {"B show", "B focus"}, true},
        {"two states, two backs: hidden once", {"TT", "TF", "<", "<"},
         {"B show", "B focus", "B unfocus", "B focus", "B hide", "B unfocus"}, false},
        {"back with no states stays hidden", {"<"}, {}, false},
        {"hidden state over a visible one", {"TT", "FF", "<"},
         {"B show", "B focus", "B hide", "B unfocus", "B show", "B focus"}, true},
    };
    for (const auto& k : cases) {
        // A fresh controller for each row, so that no state carries over; the journal is shared
        // and has to be emptied by hand.
        Bare bare;
        Journal().clear();
        for (auto& step : k.script) {
            if (step == "<") bare.Back();
            else bare.Apply(UiControllerState(step[0] == 'T', step[1] == 'T', 0));
        }
        EXPECT_EQ(Journal(), k.calls) << k.name;
        EXPECT_EQ(bare.view->IsShow(), k.shownAfter) << k.name;
        EXPECT_EQ(bare.node->IsActiveSelf(), k.shownAfter) << k.name;
    }
}

TEST(UiView, SetOrderCountsFromTheLastSiblingAndIgnoresAMissingParent) {
    auto parent = engine::Node::Create("Parent");
    std::vector<TestView<0>*> views;
    for (int i = 0; i < 4; ++i) {
        auto n = engine::Node::Create("v" + std::to_string(i));
        parent->AddChild(n);
        views.push_back(n->AddComponent<TestView<0>>());
    }
    // With four siblings the index is 3 minus the order, held at 0: order 0 gives 3, order 3 gives
    // 0, and order 10 also gives 0.
    views[0]->SetOrder(0);
    EXPECT_EQ(views[0]->GetNode().SiblingIndex(), 3);
    views[0]->SetOrder(3);
    EXPECT_EQ(views[0]->GetNode().SiblingIndex(), 0);
    views[1]->SetOrder(10);  // more than there are siblings: goes to the back
    EXPECT_EQ(views[1]->GetNode().SiblingIndex(), 0);

    auto lone = engine::Node::Create("lone");
    auto* view = lone->AddComponent<TestView<0>>();
    view->SetOrder(0);
    EXPECT_EQ(lone->Parent(), nullptr);
}

TEST(UiView, SetParentKeepsTheLocalLayout) {
    auto a = engine::Node::Create("a");
    auto b = engine::Node::Create("b");
    // The new parent sits elsewhere on purpose: keeping the position on screen would change v's
    // own 10, 20.
    b->anchoredPosition = {500, 300};
    auto v = engine::Node::Create("v");
    a->AddChild(v);
    v->anchoredPosition = {10, 20};
    auto* view = v->AddComponent<TestView<0>>();
    view->SetParent(b.get());
    EXPECT_EQ(v->Parent(), b.get());
    EXPECT_EQ(v->anchoredPosition.x, 10);
    EXPECT_EQ(v->anchoredPosition.y, 20);
}

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace {

// Require binds one element by its exact name and throws if there is none; List gathers the
// numbered ones, here eggsAnim0 and eggsAnim1.
struct HotdogFirstView : Tessel::UiView {
    void BindElements() override {
        sugar = Require<engine::Image>("sugar");
        eggsAnim = List<engine::Image>("eggsAnim");
    }
    engine::Image* sugar = nullptr;
    std::vector<engine::Image*> eggsAnim;
};
struct HotdogFirstController : Tessel::UiController<HotdogFirstView> {
    using UiController::UiController;
    HotdogFirstView& GetView() { return *View; }
};
// Asks for an element the tree does not have, so building this view must fail.
struct BrokenView : Tessel::UiView {
    void BindElements() override { Require<engine::Image>("missing"); }
};
struct BrokenController : Tessel::UiController<BrokenView> {
    using UiController::UiController;
};

}  // namespace

TEST(WindowComposition, ViewsFromJsonTemplatesFindTheirElementsByName) {
    // The tree names its components by type string, so the engine's types are registered before a
    // template is turned into nodes.
    engine::RegisterEngineComponents();
    auto image = [](const char* name) {
        return nlohmann::json{{"name", name}, {"components", {{{"type", "Image"}, {"sprite", "menu/play"}}}}};
    };
    nlohmann::json tree = {{"name", "HotdogFirst"},
                           {"children", {image("sugar"), image("eggsAnim0"), image("eggsAnim1")}}};
    auto canvas = engine::Node::Create("Canvas");
    engine::di::Container c;
    Tessel::UiBindExtensions::BindUiView<HotdogFirstController, HotdogFirstView>(
        c, Tessel::ViewTemplate::FromJson(tree, "HotdogFirst"), canvas.get());
    // Binding alone does not fail, although the element is missing; the error comes when the
    // controller is resolved below.
    Tessel::UiBindExtensions::BindUiView<BrokenController, BrokenView>(
        c, Tessel::ViewTemplate::FromJson(tree, "Broken"), canvas.get());

    auto& view = c.Resolve<HotdogFirstController>()->GetView();
    EXPECT_EQ(canvas->Find("HotdogFirst/sugar"), &view.sugar->GetNode());
    EXPECT_EQ(view.eggsAnim.size(), 2u);
    EXPECT_FALSE(view.GetNode().IsActiveSelf());

    // Written as try and catch because the message matters as well as the type.
    try {
        c.Resolve<BrokenController>();
        ADD_FAILURE() << "a view without its element was built";
    } catch (const std::runtime_error& e) {
        // The message names the root node of the tree, HotdogFirst, even though the template was
        // registered as Broken.
        EXPECT_NE(std::string(e.what()).find("HotdogFirst has no element 'missing'"), std::string::npos) << e.what();
    }
}
