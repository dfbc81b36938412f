// The progress total and the progress star.
#include <gtest/gtest.h>

#include <vector>

#include "MiniGames/General/ProgressBar/StarItemView.h"
#include "MiniGames/Systems/Impls/ProgressBarSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include <nlohmann/json.hpp>

using MiniGames::General::StarItemView;
using MiniGames::Systems::ProgressBarSystem;

// Amounts are signed and add up from 0: 0.25, then no change, then 0.75, then back down to 0.5.
TEST(ProgressBarSystem, AddsAmountsAndNotifiesOnChangeOnly) {
    ProgressBarSystem system;
    std::vector<float> heard;
    auto sub = system.SliderValue().Subscribe([&](float v) { heard.push_back(v); });

    EXPECT_FLOAT_EQ(system.SliderValue().Value(), 0.0f);
    system.SliderCount(0.25f);
    system.SliderCount(0.0f);  // unchanged: nobody hears
    system.SliderCount(0.5f);
    system.SliderCount(-0.25f);
    // The list starts with 0.25, so subscribing doesn't deliver the current 0. Comparing floats
    // exactly works because quarters have no rounding error.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 0.5f}));
    EXPECT_FLOAT_EQ(system.SliderValue().Value(), 0.5f);
}

namespace {

// The smallest tree the view works on: a root carrying the view and a child named "image" whose
// canvas group it fades. `group` and `view` are plain pointers into nodes that `root` keeps alive.
struct Star {
    engine::NodePtr root = engine::Node::Create("Star");
    engine::CanvasGroup* group = nullptr;
    StarItemView* view = nullptr;
    explicit Star(float threshold) {
        auto image = engine::Node::Create("image");
        group = image->AddComponent<engine::CanvasGroup>();
        root->AddChild(image);
        view = root->AddComponent<StarItemView>();
        view->currentValue = threshold;
    }
};

}  // namespace

TEST(StarItemView, ShowsFromItsThresholdOn) {
    struct Case {
        float value;
        float alpha;
    };
    // One star goes through the cases in order. 0.5 shows that the threshold itself counts as
    // reached, and 0.2 after 0.9 that the star hides again when the value drops.
    const Case cases[] = {{0.0f, 0.0f}, {0.49f, 0.0f}, {0.5f, 1.0f}, {0.9f, 1.0f}, {0.2f, 0.0f}};
    Star star(0.5f);
    for (const auto& c : cases) {
        star.view->CheckValue(c.value);
        EXPECT_FLOAT_EQ(star.group->alpha, c.alpha) << "value " << c.value;
    }
}

TEST(StarItemView, TemplateFieldAndCloneKeepTheThreshold) {
    // The lookup by name below depends on this registration.
    StarItemView::Register();
    const auto* factory = engine::ComponentRegistry::Find("StarItemView");
    ASSERT_NE(factory, nullptr);
    auto made = (*factory)(nlohmann::json{{"currentValue", 0.75}});
    auto* view = dynamic_cast<StarItemView*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->currentValue, 0.75f);
    // The json library's own type error doesn't derive from std::runtime_error, so a wrongly typed
    // field has to surface as a different exception.
    EXPECT_THROW((*factory)(nlohmann::json{{"currentValue", "high"}}), std::runtime_error);

    // A cloned star finds its own image, not the original's.
    Star star(0.3f);
    auto copy = star.root->Clone();
    auto* copyView = copy->GetComponent<StarItemView>();
    auto* copyGroup = copy->FindChild("image")->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(copyView, nullptr);
    ASSERT_NE(copyGroup, nullptr);
    // Half is neither the shown nor the hidden value, so a write that reached the original's group
    // by mistake would be visible. The copy is then checked right at 0.3, the threshold it was
    // cloned with.
    star.group->alpha = 0.5f;
    copyView->CheckValue(0.3f);
    EXPECT_FLOAT_EQ(copyGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(star.group->alpha, 0.5f);
}
