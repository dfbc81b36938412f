/*
 * Follows a "Window.Element" path to the UI element it names, and checks how pointer input is
 * narrowed to chosen nodes. The path is split into two names, and the mapper, initialized before
 * the first window opens, looks the element up among those of the window now active. InstanceId
 * ties the two halves together: the mapper reports an element's node by that id, and the
 * raycaster's filter lists the nodes it accepts by the same id.
 */
#include <gtest/gtest.h>

#include "Tessel/Abstracts/UiElementView.h"
#include "Tessel/Managers/CustomGraphicRaycaster.h"
#include "Tessel/Managers/UiFilterManager.h"
#include "Tessel/Managers/UiMapperManager.h"
#include "Tessel/Models/InstanceId.h"
#include "Tessel/Models/Path.h"
#include "WindowWorld.h"

using namespace tesseltest;

namespace {

// Takes its name from its node, so the node names used in the tests are also the element names in
// paths. The counters show that a call reached this very instance.
struct NamedElement : Tessel::UiElementView {
    std::string Name() const override { return GetNode().Name(); }
    void Highlight() override { ++highlights; }
    void Reset() override { ++resets; }
    int highlights = 0;
    int resets = 0;
};

}  // namespace

TEST(Path, SplitsWindowAndElement) {
    struct Case {
        const char* text;
        bool valid;
        const char* window;
        const char* element;
    };
    // Empty parts are dropped and exactly two must remain: ".Menu..btnPlay." still yields Menu and
    // btnPlay, while "Menu" leaves one part, "Menu.a.b" three and ".." none.
    const Case cases[] = {
        {"Menu.btnPlay", true, "Menu", "btnPlay"},
        {".Menu..btnPlay.", true, "Menu", "btnPlay"},
        {"Menu", false, "", ""},
        {"Menu.a.b", false, "", ""},
        {"", false, "", ""},
        {"..", false, "", ""},
    };
    for (const auto& k : cases) {
        if (k.valid) {
            Tessel::Path p(k.text);
            EXPECT_EQ(p.Window, k.window) << k.text;
            EXPECT_EQ(p.Element, k.element) << k.text;
            continue;
        }
        // A try block instead of EXPECT_THROW, because the message is checked too: it must end
        // with the text exactly as it was passed in.
        try {
            Tessel::Path p(k.text);
            ADD_FAILURE() << "accepted " << k.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("[Path] Path to element not correct: ") + k.text);
        }
    }
}

TEST(UiMapperManager, FindsElementsOfTheActiveWindowOnly) {
    WindowWorld world;
    auto& viewNode = world.Controller<0>().GetView().GetNode();
    auto play = engine::Node::Create("btnPlay");
    viewNode.AddChild(play);
    auto* element = play->AddComponent<NamedElement>();
    auto hidden = engine::Node::Create("btnHidden");
    viewNode.AddChild(hidden);
    hidden->AddComponent<NamedElement>();
    hidden->SetActive(false);  // elements of inactive children are not collected

    Tessel::UiMapperManager mapper(world.Scene().Resolve<engine::di::SignalBus>(), Tessel::EWindowLayer::Local);
    mapper.Initialize();
    // The path is well formed, so having no active window is answered with null, not with an
    // exception.
    EXPECT_EQ(mapper.FindElement("A.btnPlay"), nullptr);  // no window yet
    world.Do("A");
    EXPECT_EQ(mapper.FindElement("A.btnPlay"), element);
    EXPECT_EQ(mapper.GetElementId("A.btnPlay"), Tessel::InstanceId(*play));
    mapper.Highlight("A.btnPlay");
    mapper.Reset("A.btnPlay");
    EXPECT_EQ(element->highlights, 1);
    EXPECT_EQ(element->resets, 1);
    // The kinds of miss differ: an element unknown in the active window throws out_of_range and a
    // malformed path throws invalid_argument, while a path into a window that isn't active gives
    // null, as after the switch to B below.
    EXPECT_THROW(mapper.FindElement("A.btnHidden"), std::out_of_range);
    EXPECT_THROW(mapper.FindElement("A"), std::invalid_argument);

    world.Do("B");
    EXPECT_EQ(mapper.FindElement("A.btnPlay"), nullptr);
    mapper.Dispose();
}

TEST(WindowData, TwoElementsWithOneNameAreAnError) {
    auto root = engine::Node::Create("root");
    std::vector<Tessel::IUiElement*> elements;
    for (int i = 0; i < 2; ++i) {
        auto n = engine::Node::Create("same");
        root->AddChild(n);
        elements.push_back(n->AddComponent<NamedElement>());
    }
    // Elements are looked up by name within their window, so a second "same" would be ambiguous
    // and is refused at construction.
    EXPECT_THROW(Tessel::WindowData("W", elements), std::invalid_argument);
}

TEST(CustomGraphicRaycaster, FilterAddsUpUntilDropped) {
    auto a = engine::Node::Create("a");
    auto b = engine::Node::Create("b");
    auto c = engine::Node::Create("c");
    auto raycaster = std::make_shared<Tessel::CustomGraphicRaycaster>();
    Tessel::UiFilterManager manager(raycaster);
    EXPECT_TRUE(raycaster->Accepts(*a));  // empty filter lets everything through

    manager.SetFilter({Tessel::InstanceId(*a)});
    const int ids[] = {Tessel::InstanceId(*b)};
    // This goes to the raycaster directly, after the manager has already set a. Both a and b pass
    // afterwards, so a new filter extends the earlier one instead of replacing it.
    raycaster->SetFilter(std::span<const int>(ids));
    EXPECT_TRUE(raycaster->Accepts(*a));
    EXPECT_TRUE(raycaster->Accepts(*b));
    EXPECT_FALSE(raycaster->Accepts(*c));

    // Blocking wins over the filter: a is listed and is refused all the same.
    raycaster->SetBlockAll(true);
    EXPECT_FALSE(raycaster->Accepts(*a));
    raycaster->SetBlockAll(false);

    // Dropping brings back the empty filter, so c, refused a moment ago, is accepted again.
    manager.DropFilter();
    EXPECT_TRUE(raycaster->Accepts(*c));
}

// Both nodes are alive while their ids are compared; nothing here covers the id of a destroyed
// node.
TEST(InstanceId, StablePerNodeAndDistinctBetweenNodes) {
    auto a = engine::Node::Create("a");
    auto b = engine::Node::Create("b");
    EXPECT_EQ(Tessel::InstanceId(*a), Tessel::InstanceId(*a));
    EXPECT_NE(Tessel::InstanceId(*a), Tessel::InstanceId(*b));
}
