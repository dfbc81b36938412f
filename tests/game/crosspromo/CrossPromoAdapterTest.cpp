/*
 * Drives the adapter that fills a recycling list with app banners, scrolls it by touch and opens a
 * banner's link behind a parents' gate. Each test builds a Strip, which wires the adapter to a
 * feed with a fixed answer, a bus whose subscriber answers the gate, recorded analytics and a URL
 * opener that just notes the address. Feed and gate both answer inside the call, so results can be
 * read straight after a press or a scroll. The URL opener is set process-wide, so a Strip clears
 * it when it goes.
 */
#include <gtest/gtest.h>

#include "../../support/LogLines.h"

#include "Core/ParentsMath/SignalOpenParentsMathWindow.h"
#include "Tools/Analytic/AnalyticService.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "support/RecordingServices.h"
#include "Tools/CrossPromo/CrossPromoAdapter.h"
#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "engine/platform/AppServices.h"
#include "engine/ui/CanvasGroup.h"

using Tools::CrossPromo::CrossPromoAdapter;
using Tools::CrossPromo::CrossPromoItem;
using Tools::CrossPromo::CrossPromoLoad;

namespace {

// Answers before Load returns, so the adapter already has its banners when a Strip is built and no
// frames need to run.
struct FixedFeed : Tools::CrossPromo::ICrossPromoFeed {
    CrossPromoLoad load;
    void Load(std::function<void(const CrossPromoLoad&)> done) override { done(load); }
};

using RecordingAnalytics = testsupport::RecordingAnalytics;

// The opener and the gate handler both capture this, so a Strip has to stay where it was built and
// is never copied or moved by the tests. The subscription is declared after the bus and is
// therefore destroyed before it.
struct Strip {
    engine::NodePtr node = engine::Node::Create("CrossPromoStrip");
    engine::RecyclingListView* list = nullptr;
    CrossPromoAdapter* adapter = nullptr;
    std::shared_ptr<FixedFeed> feed = std::make_shared<FixedFeed>();
    std::shared_ptr<engine::di::SignalBus> bus = std::make_shared<engine::di::SignalBus>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::vector<std::string> opened;
    bool gateAnswer = true;
    int gateAsked = 0;
    engine::di::SignalSubscription gate;

    // `service` stands in for the recording analytics when a test needs the real one.
    explicit Strip(std::vector<CrossPromoItem> items,
                   std::shared_ptr<Tools::Analytic::IAnalyticService> service = nullptr) {
        engine::AppServices::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        bus->DeclareSignal<Core::ParentsMath::SignalOpenParentsMathWindow>();
        gate = bus->Subscribe<Core::ParentsMath::SignalOpenParentsMathWindow>(
            [this](const Core::ParentsMath::SignalOpenParentsMathWindow& s) {
                ++gateAsked;
                s.Success(gateAnswer);
            });
        node->sizeDelta = {1000, 230};
        list = node->AddComponent<engine::RecyclingListView>();
        list->itemTemplate = "CrossPromoItem";
        adapter = node->AddComponent<CrossPromoAdapter>();
        // Has to be read before the move below, since a moved-from vector can't be relied on to
        // keep its contents. No items means a hidden load.
        feed->load.hidden = items.empty();
        feed->load.items = std::move(items);
        // Comes last because the feed answers at once: the list's template, the declared signal
        // and the load must all be in place by now.
        adapter->Start(feed, bus, service ? service : analytics, nullptr);
    }
    // The opener points at this Strip's members, so leaving it set would let a later call write
    // into a destroyed object.
    ~Strip() { engine::AppServices::SetUrlOpener(nullptr); }
};

engine::Touch T(int finger, engine::TouchPhase phase, float x, float y) {
    return {finger, phase, {x, y}, {}};
}

}  // namespace

TEST(CrossPromoAdapter, SwipesLatchTheDirectionUntilASwipeTheOtherWay) {
    using P = engine::TouchPhase;
    // Each inner list is the touches of one Scroll call, and the first case is one call without
    // touches, not zero calls. The velocity is 50 only while rightMove is latched and -50
    // otherwise. In the second case x grows by 60 and y by 10, so the swipe goes right; the
    // vertical case moves 10 across and 200 up, which latches neither side and leaves the drift to
    // the left.
    struct Case {
        const char* name;
        std::vector<std::vector<engine::Touch>> frames;
        float velocity;
        bool right, left;
    } cases[] = {
        {"no touch scrolls left", {{}}, -50, false, false},
        {"swipe right", {{T(0, P::Began, 100, 100)}, {T(0, P::Moved, 160, 110)}}, 50, true, false},
        {"swipe right then left", {{T(0, P::Began, 100, 100)}, {T(0, P::Moved, 160, 110)}, {T(0, P::Ended, 160, 110)},
                                   {T(1, P::Began, 500, 100)}, {T(1, P::Moved, 300, 100)}}, -50, false, true},
        {"mostly vertical sets nothing", {{T(0, P::Began, 100, 100)}, {T(0, P::Moved, 110, 300)}}, -50, false, false},
        {"only the latched finger counts",
         {{T(0, P::Began, 100, 100), T(1, P::Began, 100, 100)}, {T(1, P::Moved, 400, 100)}}, -50, false, false},
        {"stationary finger keeps the latch", {{T(0, P::Began, 100, 100)}, {T(0, P::Stationary, 100, 100)},
                                               {T(0, P::Moved, 40, 100)}}, -50, false, true},
        {"a tap frees the latch for the next finger",
         {{T(0, P::Began, 100, 100)}, {T(0, P::Ended, 100, 100)}, {T(1, P::Began, 100, 100)}, {T(1, P::Moved, 300, 90)}},
         50, true, false},
    };
    for (const auto& k : cases) {
        // A new strip for each case, so no latched finger or direction carries over from the one
        // before.
        Strip strip({{"https://a", "A", "parents/banner_placeholder"}});
        for (auto& f : k.frames) strip.adapter->Scroll(f);
        EXPECT_FLOAT_EQ(strip.list->velocity.x, k.velocity) << k.name;
        EXPECT_EQ(strip.adapter->rightMove, k.right) << k.name;
        EXPECT_EQ(strip.adapter->leftMove, k.left) << k.name;
    }
}

TEST(CrossPromoAdapter, BannersOpenTheirLinkOnlyAfterThePassedGate) {
    // Opening and reporting are separate results of a passed gate: the two addresses that are not
    // web links open nothing but still count as one click event. A failed gate gives neither.
    struct Case {
        const char* name;
        std::string url;
        bool answer;
        std::vector<std::string> opened;
        size_t events;
    } cases[] = {
        {"passed", "https://store.example.com/farm", true, {"https://store.example.com/farm"}, 1},
        {"failed", "https://store.example.com/farm", false, {}, 0},
        {"not a web link", "file:///etc/passwd", true, {}, 1},
        {"javascript link", "javascript:alert(1)", true, {}, 1},
    };
    for (const auto& k : cases) {
        Strip strip({{k.url, "Farm", "parents/banner_placeholder"}});
        strip.gateAnswer = k.answer;
        engine::Node* view = strip.list->ViewAt(0);
        ASSERT_NE(view, nullptr) << k.name;
        EXPECT_EQ(view->Name(), "Farm");
        view->GetComponent<engine::Button>()->Press();
        EXPECT_EQ(strip.gateAsked, 1) << k.name;
        EXPECT_EQ(strip.opened, k.opened) << k.name;
        // Fatal on a wrong count, so that events[0] below is read only when it exists.
        ASSERT_EQ(strip.analytics->events.size(), k.events) << k.name;
        if (k.events) {
            EXPECT_EQ(strip.analytics->events[0],
                      (Tools::Analytic::EventMessage{"funnel", "main.menu", "crosspromo.click", "Farm"}));
        }
    }
}

// A feed's app name ends up in the analytics line of a click; one that carries a newline and
// a line of its own must not write that second line into the log.
TEST(CrossPromoAdapter, AnAppNameCannotForgeALogLine) {
    Strip strip({{"https://store.example.com/farm", "Farm\n[AnalyticService] Analytic report: funnel.fake\r\n",
                  "parents/banner_placeholder"}},
                std::make_shared<Tools::Analytic::AnalyticService>());
    testsupport::LogLines log;
    strip.list->ViewAt(0)->GetComponent<engine::Button>()->Press();
    std::vector<std::string> reports;
    for (auto& l : log.All())
        if (l.text.find("[AnalyticService]") != std::string::npos) reports.push_back(l.text);
    // The two literals join into a single string, so exactly one report is expected. Each newline
    // or carriage return of the name appears in it as a backslash and a letter.
    EXPECT_EQ(reports, std::vector<std::string>{
                           "[AnalyticService] Analytic report: funnel.main.menu.crosspromo.click.Farm\\n"
                           "[AnalyticService] Analytic report: funnel.fake\\r\\n"});
}

TEST(CrossPromoAdapter, ReboundViewsActForTheirNewBanner) {
    Strip strip({{"https://a", "A", "s/a"}, {"https://b", "B", "s/b"}, {"https://c", "C", "s/c"}});
    // Three banners listed twice.
    ASSERT_EQ(strip.adapter->Data.size(), 6u);
    strip.adapter->Scroll({});  // the slow drift to the left
    // Scroll until the first view has been moved along to show another banner.
    engine::Node* view = strip.list->ViewAt(0);
    // The bound turns a strip that doesn't move into a failed assertion below instead of an
    // endless loop.
    for (int i = 0; i < 2000 && strip.list->IndexOfView(*view) == 0; ++i) strip.list->Update(0.1f);
    int index = strip.list->IndexOfView(*view);
    // Also keeps a negative index from wrapping round in the size_t cast below.
    ASSERT_GT(index, 0);
    const auto& item = strip.adapter->Data[size_t(index)];
    EXPECT_EQ(view->Name(), item.name);
    EXPECT_EQ(view->GetComponent<engine::Image>()->sprite, item.image);
    view->GetComponent<engine::Button>()->Press();
    // If the view had kept the action of its earlier banner, one press would open two links or the
    // wrong one.
    EXPECT_EQ(strip.opened, std::vector<std::string>{item.url}) << "one action, the new banner's";
}

TEST(CrossPromoAdapter, NothingToShowFadesTheStripOut) {
    Strip strip({});
    EXPECT_FLOAT_EQ(strip.node->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_EQ(strip.list->ViewCount(), 0);
}
