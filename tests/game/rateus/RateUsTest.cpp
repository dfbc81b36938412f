// The review prompt against a scripted review layer: API level gate, request and launch
// errors, two requests in a row, and the desktop layer.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Tools/RateUs/RateUsAndroidService.h"
#include "Tools/RateUs/RateUsDummyService.h"
#include "engine/dispatch/MainThreadQueue.h"
#include "support/LogLines.h"

using engine::review::IReviewManager;
using engine::review::ReviewInfo;
using Tools::RateUs::RateUsAndroidService;

namespace {

// NotSupportedLines compares whole lines with this text, so it must match the service's message
// character for character. A reworded message turns every expected count of 1 into 0.
constexpr const char* kNotSupported = "[RateUsAndroidService] Device doesn't support native rating";

// Holds each pending callback until the test finishes it, like a store that answers later.
class FakeManager : public IReviewManager {
public:
    // An empty callback means nothing is waiting for an answer. The error test reads pendingLaunch
    // this way to find out whether a launch was made at all.
    RequestCallback pendingRequest;
    LaunchCallback pendingLaunch;
    std::shared_ptr<const ReviewInfo> launchedWith;
    int launches = 0;

    // A second request on the same manager would overwrite an unanswered one. The tests rely on
    // each accepted Rate() call creating its own manager, so one slot is enough.
    void RequestReviewFlow(RequestCallback done) override { pendingRequest = std::move(done); }
    void LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info, LaunchCallback done) override {
        ++launches;
        launchedWith = std::move(info);
        pendingLaunch = std::move(done);
    }
    // Needs a pending request. The callback is moved out and the member cleared before the call,
    // because a successful answer runs straight on into LaunchReviewFlow on this same object, and
    // state must be settled before that happens.
    void AnswerRequest(int error) {
        auto done = std::move(pendingRequest);
        pendingRequest = nullptr;
        // Error 0 is success and is the only answer that carries review information. With 5, for
        // example, the callback gets a null pointer, so the service must look at the error before
        // it uses the information.
        done(error, error == 0 ? std::make_shared<ReviewInfo>(ReviewInfo{"info"}) : nullptr);
    }
    // Needs a pending launch, and empties its slot before the call just as AnswerRequest does.
    void AnswerLaunch(int error) {
        auto done = std::move(pendingLaunch);
        pendingLaunch = nullptr;
        done(error);
    }
};

// Managers are kept in creation order, so managers[0] belongs to the first accepted Rate() call
// and managers[1] to the second. The shared pointers here also keep a manager alive after the
// service has let go of it, which is what lets a test deliver an answer late.
class FakePlatform : public engine::review::IReviewPlatform {
public:
    // Above the gate at 21, so tests that are not about the gate reach the request without any
    // setup.
    int apiLevel = 30;
    bool throwOnApiLevel = false;
    std::vector<std::shared_ptr<FakeManager>> managers;

    int ApiLevel() override {
        if (throwOnApiLevel) throw std::runtime_error("version query failed");
        return apiLevel;
    }
    std::shared_ptr<IReviewManager> CreateReviewManager() override {
        managers.push_back(std::make_shared<FakeManager>());
        return managers.back();
    }
};

// Each comparison adds 0 or 1. Level and text must both match, so the same text logged at another
// level is not counted.
int NotSupportedLines(const testsupport::LogLines& log) {
    int n = 0;
    for (auto& l : log.All()) n += l.level == engine::LogLevel::Error && l.text == kNotSupported;
    return n;
}

}  // namespace

TEST(RateUsAndroidService, ApiLevelGate) {
    struct Case {
        int apiLevel;
        bool requests;
    };
    // 20 and 21 pin the two sides of the gate. 0 is also the level that the desktop platform
    // reports.
    for (const Case c : {Case{0, false}, Case{19, false}, Case{20, false}, Case{21, true}, Case{33, true}}) {
        auto platform = std::make_shared<FakePlatform>();
        platform->apiLevel = c.apiLevel;
        RateUsAndroidService service(platform);
        testsupport::LogLines log;
        service.Rate();
        EXPECT_EQ(platform->managers.size(), c.requests ? 1u : 0u) << "API " << c.apiLevel;
        EXPECT_EQ(NotSupportedLines(log), c.requests ? 0 : 1) << "API " << c.apiLevel;
        // An accepted call is still running here because nobody has answered the fake manager. A
        // rejected one leaves nothing behind.
        EXPECT_EQ(service.HasRunningRequest(), c.requests) << "API " << c.apiLevel;
    }
}

TEST(RateUsAndroidService, SuccessfulRequestLaunchesTheFlowWithItsInformation) {
    auto platform = std::make_shared<FakePlatform>();
    RateUsAndroidService service(platform);
    testsupport::LogLines log;
    service.Rate();
    auto& manager = *platform->managers.at(0);
    EXPECT_EQ(manager.launches, 0);  // waits for the request
    manager.AnswerRequest(0);
    ASSERT_EQ(manager.launches, 1);
    // "info" is the token AnswerRequest put in, so the launch received the information from the
    // request and not an empty or new one.
    EXPECT_EQ(manager.launchedWith->token, "info");
    manager.AnswerLaunch(0);
    EXPECT_FALSE(service.HasRunningRequest());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(RateUsAndroidService, RequestOrLaunchErrorEndsTheRequestWithOneLine) {
    struct Case {
        const char* what;
        int requestError;
        int launchError;
        int launches;
    };
    // In the first case 5 ends the request, so nothing is launched and launchError is never used.
    // In the second, 0 lets the request through, the launch count becomes 1, and then 7 fails the
    // launch. Both must end in the same single line.
    for (const Case c : {Case{"request error", 5, 0, 0}, Case{"launch error", 0, 7, 1}}) {
        auto platform = std::make_shared<FakePlatform>();
        RateUsAndroidService service(platform);
        testsupport::LogLines log;
        service.Rate();
        auto& manager = *platform->managers.at(0);
        manager.AnswerRequest(c.requestError);
        // After a failed request pendingLaunch is empty, and calling it would fail the test for
        // the wrong reason.
        if (manager.pendingLaunch) manager.AnswerLaunch(c.launchError);
        EXPECT_EQ(manager.launches, c.launches) << c.what;
        EXPECT_EQ(NotSupportedLines(log), 1) << c.what;
        EXPECT_EQ(log.All().size(), 1u) << c.what;
        EXPECT_FALSE(service.HasRunningRequest()) << c.what;
    }
}

TEST(RateUsAndroidService, TwoCallsInARowBothRunAndAFailingFirstLeavesTheSecond) {
    auto platform = std::make_shared<FakePlatform>();
    RateUsAndroidService service(platform);
    service.Rate();
    service.Rate();
    // Must stop the test on a mismatch, since the next lines index both managers.
    ASSERT_EQ(platform->managers.size(), 2u);
    auto& first = *platform->managers[0];
    auto& second = *platform->managers[1];

    // The first keeps running after the second took its place.
    first.AnswerRequest(0);
    EXPECT_EQ(first.launches, 1);

    // Opened only now, so the count covers the first request's failed launch and what follows it.
    testsupport::LogLines log;
    first.AnswerLaunch(3);
    EXPECT_EQ(NotSupportedLines(log), 1);
    EXPECT_TRUE(service.HasRunningRequest()) << "the second request is not ended by the first one's failure";

    second.AnswerRequest(0);
    EXPECT_EQ(second.launches, 1);
    second.AnswerLaunch(0);
    EXPECT_FALSE(service.HasRunningRequest());
    // Still 1: the second request's success adds no line to the one from the first request's
    // failure.
    EXPECT_EQ(NotSupportedLines(log), 1);
}

TEST(RateUsAndroidService, OldSystemDisposesTheRunningRequest) {
    auto platform = std::make_shared<FakePlatform>();
    RateUsAndroidService service(platform);
    service.Rate();
    // Lowering the level between the calls sends the second Rate() down the rejected path while
    // the first request is still waiting for its answer.
    platform->apiLevel = 20;
    testsupport::LogLines log;
    service.Rate();
    EXPECT_FALSE(service.HasRunningRequest());
    // The disposed request ignores its late answer: no launch, no second line.
    platform->managers[0]->AnswerRequest(0);
    EXPECT_EQ(platform->managers[0]->launches, 0);
    EXPECT_EQ(NotSupportedLines(log), 1);
}

TEST(RateUsAndroidService, ApiLevelQueryErrorPropagates) {
    auto platform = std::make_shared<FakePlatform>();
    platform->throwOnApiLevel = true;
    RateUsAndroidService service(platform);
    // An exception from ApiLevel() must reach the caller of Rate() with its type intact.
    EXPECT_THROW(service.Rate(), std::runtime_error);
}

TEST(RateUsAndroidService, AnswersAfterTheServiceIsGoneAreIgnored) {
    auto platform = std::make_shared<FakePlatform>();
    {
        // The inner block destroys the service with its two requests at different stages: the
        // first waits for its launch to end, the second for its request. The late answers below
        // therefore test both callbacks.
        RateUsAndroidService service(platform);
        service.Rate();
        service.Rate();
        platform->managers[0]->AnswerRequest(0);  // the first one is launching
    }
    testsupport::LogLines log;
    platform->managers[0]->AnswerLaunch(4);
    platform->managers[1]->AnswerRequest(0);
    EXPECT_EQ(platform->managers[1]->launches, 0);
    EXPECT_EQ(log.All().size(), 0u);
    // Runs whatever the late answers may have queued while this test is still in charge, so no
    // leftover work spills into a later test.
    engine::MainThreadQueue::RunPending();
}

TEST(RateUsAndroidService, DesktopPlatformHasNoNativeRating) {
    // The queue is static and shared by all tests in the process, so callbacks left by an earlier
    // one could otherwise run here.
    engine::MainThreadQueue::Clear();
    RateUsAndroidService service;  // this build's platform
    testsupport::LogLines log;
    service.Rate();
    // The queue is run before counting, so an error line that arrives late would be seen as well
    // and push the count above 1.
    engine::MainThreadQueue::RunPending();
    EXPECT_EQ(NotSupportedLines(log), 1);
    EXPECT_FALSE(service.HasRunningRequest());
}

TEST(RateUsDummyService, OnlyLogs) {
    Tools::RateUs::RateUsDummyService service;
    testsupport::LogLines log;
    service.Rate();
    ASSERT_EQ(log.All().size(), 1u);
    EXPECT_EQ(log.All()[0].text, "[RateUsDummyService] Rating dummy triggered!");
}

TEST(DesktopReviewPlatform, RequestsFailLaterOnTheMainThread) {
    engine::MainThreadQueue::Clear();
    engine::review::DesktopReviewPlatform platform;
    EXPECT_EQ(platform.ApiLevel(), 0);
    auto manager = platform.CreateReviewManager();
    // 1 stands for "not called yet", which makes a callback that runs too early visible.
    int requestError = 1, launchError = 1;
    manager->RequestReviewFlow([&](int e, std::shared_ptr<const ReviewInfo> info) {
        requestError = e;
        EXPECT_EQ(info, nullptr);
    });
    // Launching with null information and without a successful request is allowed here, and its
    // answer also waits for the queue.
    manager->LaunchReviewFlow(nullptr, [&](int e) { launchError = e; });
    EXPECT_EQ(requestError, 1) << "not before the queue runs";
    // RunPending returns the number of callbacks it ran: one for the request and one for the
    // launch.
    EXPECT_EQ(engine::MainThreadQueue::RunPending(), 2);
    EXPECT_EQ(requestError, engine::review::kErrorNotSupported);
    EXPECT_EQ(launchError, engine::review::kErrorNotSupported);
}
