// Consent layers (desktop, failing update, form required), the attribution switch and the
// main-thread queue their callbacks go through.
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "engine/attribution/AttributionSdk.h"
#include "engine/consent/ConsentSdk.h"
#include "engine/consent/ScriptedConsentSdks.h"
#include "engine/dispatch/MainThreadQueue.h"
#include "support/LogLines.h"

using namespace engine::consent;
using engine::MainThreadQueue;

namespace {

// The queue is shared by the process. A callback left over from one test may refer to locals that
// are gone, so it is emptied before and after each test.
class ConsentTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadQueue::Clear(); }
    void TearDown() override { MainThreadQueue::Clear(); }

    // The splash's sequence: update, then the form if the update went well.
    struct Outcome {
        // An empty error can mean either success or a callback that never came; the flag tells the
        // two apart.
        bool updated = false;
        std::optional<ConsentError> updateError;
        bool formDismissed = false;
        std::optional<ConsentError> formError;
    };
    // Returns what the callbacks reported. They capture out and sdk by reference, so the queue has
    // to be drained before this function returns.
    static Outcome RunSplashSequence(IConsentSdk& sdk) {
        Outcome out;
        sdk.RequestConsentInfoUpdate(ConsentRequestParameters{false}, [&](const std::optional<ConsentError>& error) {
            out.updated = true;
            out.updateError = error;
            // A failed update ends the sequence, which leaves formDismissed false.
            if (error) return;
            sdk.LoadAndShowConsentFormIfRequired([&](const std::optional<ConsentError>& formError) {
                out.formDismissed = true;
                out.formError = formError;
            });
        });
        EXPECT_FALSE(out.updated) << "callbacks come later, not inside the call";
        // A single drain is not enough: the form is requested from inside the update's callback,
        // and work posted during a drain waits for the next one. The loop ends when a drain finds
        // nothing to run.
        while (MainThreadQueue::RunPending() > 0) {
        }
        return out;
    }
};

}  // namespace

TEST_F(ConsentTest, DesktopUpdatesAndNeedsNoForm) {
    auto sdk = CreateConsentSdk();
    auto out = RunSplashSequence(*sdk);
    EXPECT_TRUE(out.updated);
    EXPECT_FALSE(out.updateError);
    EXPECT_TRUE(out.formDismissed);
    EXPECT_FALSE(out.formError);
}

TEST_F(ConsentTest, FailingUpdateReportsItsErrorAndShowsNoForm) {
    FailingConsentSdk sdk({7, "offline"});
    auto out = RunSplashSequence(sdk);
    EXPECT_TRUE(out.updated);
    ASSERT_TRUE(out.updateError);
    EXPECT_EQ(out.updateError->code, 7);
    EXPECT_EQ(out.updateError->message, "offline");
    EXPECT_FALSE(out.formDismissed);
    EXPECT_EQ(sdk.UpdateRequests(), 1);
    EXPECT_EQ(sdk.FormsShown(), 0);
}

TEST_F(ConsentTest, RequiredFormIsShownOnceWithTheRequestFlaggedNotUnderAge) {
    struct Case {
        std::optional<ConsentError> dismissError;
    };
    // The form closes once without and once with an error. Both count as shown and dismissed, and
    // the error has to reach the caller.
    for (const Case& c : {Case{std::nullopt}, Case{ConsentError{2, "form failed"}}}) {
        FormRequiredConsentSdk sdk(c.dismissError);
        auto out = RunSplashSequence(sdk);
        EXPECT_FALSE(out.updateError);
        EXPECT_EQ(sdk.FormsShown(), 1);
        ASSERT_EQ(sdk.Requests().size(), 1u);
        EXPECT_FALSE(sdk.Requests()[0].tagForUnderAgeOfConsent);
        EXPECT_TRUE(out.formDismissed);
        EXPECT_EQ(out.formError.has_value(), c.dismissError.has_value());
    }
}

TEST(AttributionSdk, StartLogsOnceThatItIsOn) {
    // The started state outlives a test, and a start made earlier would keep the message from
    // being logged here.
    engine::attribution::AttributionSdk::Reset();
    testsupport::LogLines log;
    engine::attribution::AttributionSdk::Start();
    engine::attribution::AttributionSdk::Start();
    EXPECT_TRUE(engine::attribution::AttributionSdk::IsStarted());
    ASSERT_EQ(log.All().size(), 1u);
    EXPECT_EQ(log.All()[0].text, "[AttributionSdk] Attribution is on");
}

TEST(MainThreadQueue, RunsInOrderAndLeavesWorkPostedMeanwhileForTheNextDrain) {
    MainThreadQueue::Clear();
    std::vector<int> order;
    MainThreadQueue::Post([&] {
        order.push_back(1);
        // Posted while the first drain is running, so it lands behind the 2 that was already
        // waiting and is left for the second drain.
        MainThreadQueue::Post([&] { order.push_back(3); });
    });
    MainThreadQueue::Post([&] { order.push_back(2); });
    EXPECT_EQ(MainThreadQueue::RunPending(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainThreadQueue::PendingCount(), 1);
    EXPECT_EQ(MainThreadQueue::RunPending(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, WorkFromOtherThreadsRunsOnTheDrainingThread) {
    MainThreadQueue::Clear();
    MainThreadQueue::Post([] {});  // the first post comes from the main thread
    MainThreadQueue::RunPending();
    const auto main = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&] {
            // The workers only post; the push_back runs on the thread that drains, so ranOn needs
            // no lock.
            for (int k = 0; k < 25; ++k) MainThreadQueue::Post([&] { ranOn.push_back(std::this_thread::get_id()); });
        });
    // Joining first makes sure that all 4 × 25 = 100 callbacks are queued before the single drain
    // below.
    for (auto& w : workers) w.join();
    EXPECT_EQ(MainThreadQueue::RunPending(), 100);
    ASSERT_EQ(ranOn.size(), 100u);
    for (auto id : ranOn) EXPECT_EQ(id, main);
}
