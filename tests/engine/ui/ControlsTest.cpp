/*
 * Drives sliders, scrollbars, toggles and buttons with simulated presses, moves and releases from
 * PointerFixture. Each test builds a small node tree, attaches the control, then compares its
 * value, the anchors or scale of its nodes, and the list of notifications its listeners heard.
 * Positions are chosen so the expected values follow from simple division by the track length.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/PointerFixture.h"

using namespace engine;
using testsupport::PointerFixture;

namespace {

// A horizontal slider over x 100..1100 (1000 px), with a fill and a 100 px handle inside
// a slide area that spans the whole track.
struct SliderFixture : PointerFixture {
    Node& track = Box("slider", 100, 100, 1000, 100);
    Slider* slider = nullptr;
    Node* fill = nullptr;
    Node* handle = nullptr;
    std::vector<float> heard;

    // The slider is given its parts by path, "area/handle" being a child of a child, before those
    // nodes exist, so they have to be looked up later. The listener captures this, so a fixture
    // must stay where it was built.
    SliderFixture() {
        slider = track.AddComponent<Slider>();
        slider->fill = "fill";
        slider->handle = "area/handle";
        fill = &Box(track, "fill", 0, 0, 0, 0, false);
        fill->anchorMin = {0, 0};
        // Zero width and full height at the start; the slider shows its value by moving the
        // horizontal anchors.
        fill->anchorMax = {0, 1};
        Node& area = Box(track, "area", 0, 0, 0, 0, false);
        area.anchorMin = {0, 0};
        area.anchorMax = {1, 1};
        handle = &Box(area, "handle", 0, 0, 100, 100);
        // A centred pivot makes the node's position the middle of the handle, which is what
        // HandleScreenX returns.
        handle->pivot = {0.5f, 0.5f};
        slider->AddValueChangedListener([this](float v) { heard.push_back(v); });
    }
    float HandleScreenX() const { return handle->WorldPosition().x; }
};

// Traced: 3.4 rounds to 3 and is heard, 3.2 also gives 3 and is silent, 25 is clamped to 10, and
// -4 to 0. The 7 is stored but never reaches the list.
TEST(Slider, SetValueClampsRoundsAndNotifiesOnlyOnChange) {
    SliderFixture f;
    f.slider->minValue = 0;
    f.slider->maxValue = 10;
    f.slider->wholeNumbers = true;
    f.slider->SetValue(3.4f);
    f.slider->SetValue(3.2f);  // rounds to the same value: silent
    f.slider->SetValue(25);
    f.slider->SetValue(-4);
    f.slider->SetValueWithoutNotify(7);
    EXPECT_EQ(f.heard, (std::vector<float>{3, 10, 0}));
    EXPECT_EQ(f.slider->value, 7);
}

TEST(Slider, FillAndHandleFollowTheValue) {
    SliderFixture f;
    f.slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(f.fill->anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(f.fill->anchorMin.x, 0);
    // The track starts at 100 and is 1000 long, so 0.25 puts the handle's centre at 100 + 250.
    EXPECT_FLOAT_EQ(f.HandleScreenX(), 350);
    f.slider->direction = SliderDirection::RightToLeft;
    f.slider->SetValue(0.25f);
    // The value was 0.25 already, so the SetValue above is no change; Layout is called directly so
    // that the new direction shows. The filled quarter then lies at the right end, from 0.75 to 1.
    f.slider->Layout();
    EXPECT_FLOAT_EQ(f.fill->anchorMin.x, 0.75f);
    EXPECT_FLOAT_EQ(f.fill->anchorMax.x, 1);
}

// The value is (x - 100) / 1000: 600 gives 0.5, 850 gives 0.75, and 2000 gives 1.9, clamped to 1.
// Releasing at the same point adds no further notification.
TEST(Slider, DragOnTheTrackPutsTheValueUnderTheFinger) {
    SliderFixture f;
    f.Down(600, 150);  // press on the bare track: jumps there
    EXPECT_FLOAT_EQ(f.slider->value, 0.5f);
    f.Move(850, 150);
    EXPECT_FLOAT_EQ(f.slider->value, 0.75f);
    f.Move(2000, 150);  // past the end: clamped
    EXPECT_FLOAT_EQ(f.slider->value, 1);
    f.Up(2000, 150);
    EXPECT_EQ(f.heard, (std::vector<float>{0.5f, 0.75f, 1}));
}

TEST(Slider, GrabbingTheHandleOffCentreDoesNotJump) {
    SliderFixture f;
    f.slider->SetValue(0.5f);  // handle centre at x 600
    // The press is 30 px right of the centre, still on the handle, which reaches from 550 to 650.
    // That offset is kept during the drag, so a finger at 730 puts the centre at 700, a value of
    // 0.6.
    f.Down(630, 150);
    EXPECT_FLOAT_EQ(f.slider->value, 0.5f);
    f.Move(730, 150);  // finger moved 100 px: the value moves by 0.1
    EXPECT_NEAR(f.slider->value, 0.6f, 1e-5f);
    EXPECT_NEAR(f.HandleScreenX(), 700, 1e-3f);
}

// Y grows upwards here, so 200 of 1000 is 0.2 from the bottom. The slider has no fill or handle,
// which must not stop it from working.
TEST(Slider, VerticalSliderFollowsY) {
    PointerFixture f;
    Node& n = f.Box("v", 0, 0, 100, 1000);
    auto* s = n.AddComponent<Slider>();
    s->direction = SliderDirection::BottomToTop;
    f.Down(50, 200);
    EXPECT_FLOAT_EQ(s->value, 0.2f);
    f.Move(50, 900);
    EXPECT_FLOAT_EQ(s->value, 0.9f);
}

// Unlike the slider, a press on the bare track only marks where the drag starts, and the value
// follows the distance moved. A handle of 0.2 on 1000 px leaves 800 px of travel, so 200 px give
// 0.25.
TEST(Scrollbar, DragAnywhereOnTheTrackMovesTheValueWithTheFinger) {
    PointerFixture f;
    Node& track = f.Box("bar", 0, 0, 1000, 100);
    auto* bar = track.AddComponent<Scrollbar>();
    bar->handle = "handle";
    bar->size = 0.2f;  // the handle travels 800 px
    Node& handle = f.Box(track, "handle", 0, 0, 0, 0);
    handle.anchorMin = {0, 0};
    handle.anchorMax = {0, 1};
    bar->Layout();
    EXPECT_FLOAT_EQ(handle.anchorMax.x, 0.2f);
    std::vector<float> heard;
    bar->AddValueChangedListener([&](float v) { heard.push_back(v); });
    f.Down(700, 50);  // far from the handle: no jump
    EXPECT_FLOAT_EQ(bar->value, 0);
    f.Move(900, 50);  // 200 px of 800
    EXPECT_FLOAT_EQ(bar->value, 0.25f);
    // The handle's left edge is value times free travel, 0.25 * 0.8 = 0.2, and its right edge is
    // one handle size further, 0.4.
    EXPECT_FLOAT_EQ(handle.anchorMin.x, 0.2f);
    EXPECT_FLOAT_EQ(handle.anchorMax.x, 0.4f);
    f.Move(100, 50);  // back past the start: clamped
    EXPECT_FLOAT_EQ(bar->value, 0);
    f.Up(100, 50);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0}));
}

TEST(Toggle, TapFlipsItAndShowsTheCheckmark) {
    PointerFixture f;
    Node& n = f.Box("toggle", 0, 0, 200, 200);
    auto* t = n.AddComponent<Toggle>();
    t->checkmark = "check";
    Node& check = f.Box(n, "check", 0, 0, 200, 200, false);
    // Sets a known starting state whatever the default is, and must hide the checkmark even though
    // it notifies nobody.
    t->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.IsActiveSelf());
    std::vector<bool> heard;
    t->AddValueChangedListener([&](bool on) { heard.push_back(on); });
    f.Tap(100, 100);
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(check.IsActiveSelf());
    f.Tap(100, 100);
    t->SetIsOn(false);  // no change: silent
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check.IsActiveSelf());
}

// arrange runs once the button exists, so it can change the button itself or add a group to its
// parent. The name becomes part of the test's name, which GoogleTest requires to be unique and
// free of spaces.
struct ButtonCase {
    const char* name;
    std::function<void(Node& button, Node& parent)> arrange;
    bool clicks;
};

class ButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonTest, ClicksOnlyWhenInteractable) {
    PointerFixture f;
    Node& parent = f.Box(f.canvas.Root(), "panel", 0, 0, 1000, 1000, false);
    Node& node = f.Box(parent, "button", 100, 100, 200, 200);
    auto* b = node.AddComponent<Button>();
    int clicks = 0;
    b->AddClickListener([&] { ++clicks; });
    GetParam().arrange(node, parent);
    // The button covers 100 to 300 on both axes, so this lands in its middle; a missing click can
    // only come from what arrange did.
    f.Tap(200, 200);
    EXPECT_EQ(clicks, GetParam().clicks ? 1 : 0);
    EXPECT_EQ(node.localScale, Vec3(1, 1, 1));  // the press feedback is undone
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonTest,
    ::testing::Values(
        ButtonCase{"Plain", [](Node&, Node&) {}, true},
        ButtonCase{"NotInteractable", [](Node& b, Node&) { b.GetComponent<Button>()->interactable = false; }, false},
        ButtonCase{"Disabled", [](Node& b, Node&) { b.GetComponent<Button>()->SetEnabled(false); }, false},
        ButtonCase{"GroupNotInteractable", [](Node&, Node& p) { p.AddComponent<CanvasGroup>()->interactable = false; },
                   false},
        ButtonCase{"DisabledGroupDoesNotCount",
                   [](Node&, Node& p) {
                       // The group still says not interactable, so the click gets through only if
                       // a disabled group is ignored altogether.
                       auto* g = p.AddComponent<CanvasGroup>();
                       g->interactable = false;
                       g->SetEnabled(false);
                   },
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Button, ShrinksWhileHeldAndOverIt) {
    PointerFixture f;
    Node& node = f.Box("button", 0, 0, 200, 200);
    // Starting from a scale of 2 shows that the pressed scale multiplies the node's own scale and
    // that release returns to 2, not to 1.
    node.localScale = {2, 2, 1};
    auto* b = node.AddComponent<Button>();
    int clicks = 0;
    b->AddClickListener([&] { ++clicks; });
    f.Down(100, 100);
    EXPECT_FLOAT_EQ(node.localScale.x, 2 * Button::kPressedScale);
    f.Move(1000, 1000);  // slides off: back to rest
    EXPECT_FLOAT_EQ(node.localScale.x, 2);
    f.Move(100, 100);  // back over it while held: pressed again
    EXPECT_FLOAT_EQ(node.localScale.x, 2 * Button::kPressedScale);
    f.Up(100, 100);
    EXPECT_FLOAT_EQ(node.localScale.x, 2);
    EXPECT_EQ(clicks, 1);
}

// The first listener removes the button while the button is still going through its listeners. The
// second one must then not run, and the node must no longer have the component.
TEST(Button, ListenerDestroyingTheButtonIsSafe) {
    PointerFixture f;
    Node& node = f.Box("button", 0, 0, 200, 200);
    auto* b = node.AddComponent<Button>();
    int later = 0;
    b->AddClickListener([&node, b] { node.RemoveComponent(b); });
    b->AddClickListener([&] { ++later; });
    f.Tap(100, 100);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node.GetComponent<Button>(), nullptr);
}

}  // namespace
