/*
 * Checks that clicks, slider changes and pointer events can be heard as streams. Click and value
 * streams are built from a component, pointer streams from a node, whose streams share one
 * listener component. The tests call the elements and the listener directly, so no input system
 * takes part. Handles may outlive their element, and a stream may be subscribed after its element
 * is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/PointerListener.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/UiStreams.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

TEST(UiStreams, ButtonClicksUntilDisposed) {
    auto node = Node::Create("btnPlay");
    auto* button = node->AddComponent<Button>();
    int clicks = 0;
    auto sub = OnClickAsObservable(*button).Subscribe([&] { ++clicks; });
    button->Press();
    sub.Dispose();
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST(UiStreams, SliderValueChanges) {
    auto node = Node::Create("doorSlider");
    auto* slider = node->AddComponent<Slider>();
    std::vector<float> seen;
    auto sub = OnValueChangedAsObservable(*slider).Subscribe([&](float v) { seen.push_back(v); });
    slider->SetValue(0.5f);
    // Setting the same value again must stay silent, so three calls give two entries.
    slider->SetValue(0.5f);
    slider->SetValue(1.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
}

TEST(UiStreams, PointerStreamsDeliverOnlyTheirKind) {
    auto node = Node::Create("sugar");
    std::vector<char> log;
    SubscriptionSet subs;
    subs += OnPointerDownAsObservable(*node).Subscribe([&](const PointerEventData&) { log.push_back('d'); });
    subs += OnDragAsObservable(*node).Subscribe([&](const PointerEventData& e) {
        log.push_back('g');
        EXPECT_EQ(e.delta, Vec2(3, 4));
    });
    subs += OnEndDragAsObservable(*node).Subscribe([&] { log.push_back('e'); });
    // The test never adds this component itself; using the pointer streams put it on the node.
    auto* listener = node->GetComponent<PointerListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(node->Components().size(), 1u);  // one listener shared by all streams
    PointerEventData e;
    e.delta = {3, 4};
    listener->OnPointerDown(e);
    listener->OnDrag(e);
    // Nothing subscribed to pointer-up, so this event leaves no mark in the log.
    listener->OnPointerUp(e);
    listener->OnEndDrag(e);
    EXPECT_EQ(log, (std::vector<char>{'d', 'g', 'e'}));
    subs.Clear();
    listener->OnPointerDown(e);
    EXPECT_EQ(log.size(), 3u);
    // With the last subscription gone, the listener must no longer claim any kind of event.
    EXPECT_EQ(listener->HandledKinds(), 0u);
}

TEST(UiStreams, SubscriptionsOutlivingTheirElementAreHarmless) {
    // Declared outside the block so that both handles outlive the node and its button.
    Subscription click, down;
    {
        auto node = Node::Create();
        auto* button = node->AddComponent<Button>();
        click = OnClickAsObservable(*button).Subscribe([] {});
        down = OnPointerDownAsObservable(*node).Subscribe([] {});
    }
    click.Dispose();
    down.Dispose();

    auto holder = Node::Create();
    auto* button = holder->AddComponent<Button>();
    auto stream = OnClickAsObservable(*button);
    // The stream was made while the button existed, so it has to notice at Subscribe time that the
    // button is gone.
    holder->RemoveComponent(button);
    auto late = stream.Subscribe([] {});
    EXPECT_FALSE(late.IsActive());

    auto gone = Node::Create();
    gone->Destroy();
    // Destroy is followed by a flush of the queue, so the node counts as destroyed before its
    // stream is requested; the pointer still keeps the object itself readable.
    DestroyQueue::Flush(0);
    auto none = OnPointerClickAsObservable(*gone).Subscribe([] {});
    EXPECT_FALSE(none.IsActive());
}

}  // namespace
