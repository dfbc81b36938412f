/*
 * Checks the signal bus: a signal is declared, handlers subscribe to it, and Fire calls them
 * before it returns. A declaration is keyed by signal type plus an optional identifier, and a bus
 * passes on to its parent what it has not declared itself. Subscribe returns a handle that owns
 * the subscription, so the tests keep it in a variable for as long as the handler should be
 * called. LogLines captures the warnings and errors that Fire writes when a signal has no
 * subscriber or no declaration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "support/LogLines.h"

using namespace engine::di;
using engine::LogLevel;

namespace {

struct Ping {
    int value = 0;
};
struct Pong {};
enum class Lane { Left, Right };

}  // namespace

TEST(SignalBus, DeliversSynchronouslyToTheMatchingIdentifierOnly) {
    SignalBus bus;
    bus.DeclareSignal<Ping>(Lane::Left);
    bus.DeclareSignal<Ping>(Lane::Right);
    bus.DeclareSignal<Ping>();
    std::vector<std::string> got;
    auto a = bus.Subscribe<Ping>(Lane::Left, [&](const Ping& p) { got.push_back("left " + std::to_string(p.value)); });
    // A handler may leave out the signal parameter. The three declarations of Ping stay separate,
    // so this one is not reached by a fire for Left or by one without an identifier.
    auto b = bus.Subscribe<Ping>(Lane::Right, [&] { got.push_back("right"); });
    auto c = bus.Subscribe<Ping>([&](const Ping&) { got.push_back("plain"); });

    bus.Fire(Ping{4}, Lane::Left);
    EXPECT_EQ(got, (std::vector<std::string>{"left 4"}));
    bus.Fire(Ping{}, Lane::Right);
    bus.Fire(Ping{});
    EXPECT_EQ(got, (std::vector<std::string>{"left 4", "right", "plain"}));
}

TEST(SignalBus, MissingSubscriberPolicy) {
    struct Case {
        const char* name;
        void (*declare)(SignalBus&);
        int warnings, errors;
    };
    const Case cases[] = {
        {"default warns", [](SignalBus& b) { b.DeclareSignal<Pong>(); }, 1, 0},
        {"optional is silent", [](SignalBus& b) { b.DeclareSignal<Pong>().OptionalSubscriber(); }, 0, 0},
        {"required is an error", [](SignalBus& b) { b.DeclareSignal<Pong>().RequireSubscriber(); }, 0, 1},
    };
    for (const auto& k : cases) {
        SignalBus bus;
        k.declare(bus);
        testsupport::LogLines lines;
        bus.Fire(Pong{});
        EXPECT_EQ(lines.Count(LogLevel::Warning), k.warnings) << k.name;
        EXPECT_EQ(lines.Count(LogLevel::Error), k.errors) << k.name;
    }
}

TEST(SignalBus, UndeclaredSignalGoesToTheParentAndIsAnErrorAtTheRoot) {
    auto project = std::make_shared<SignalBus>();
    SignalBus scene(project);
    project->DeclareSignal<Ping>(Lane::Right);
    scene.DeclareSignal<Ping>(Lane::Left);
    std::vector<std::string> got;
    auto p = project->Subscribe<Ping>(Lane::Right, [&] { got.push_back("project right"); });
    auto s = scene.Subscribe<Ping>(Lane::Left, [&] { got.push_back("scene left"); });

    scene.Fire(Ping{}, Lane::Right);  // not declared on the scene bus: forwarded
    scene.Fire(Ping{}, Lane::Left);
    EXPECT_EQ(got, (std::vector<std::string>{"project right", "scene left"}));

    testsupport::LogLines lines;
    // Pong is declared on neither bus, so forwarding ends at the project bus, which has no parent,
    // and the result is a logged error instead of an exception.
    scene.Fire(Pong{});
    EXPECT_TRUE(lines.Contains(LogLevel::Error, "[SignalBus] Fired a signal that is not declared"));
    EXPECT_TRUE(lines.Contains("Pong"));
}

TEST(SignalBus, DeclarationAndSubscriptionMistakesThrow) {
    SignalBus bus;
    bus.DeclareSignal<Ping>(Lane::Left);
    EXPECT_THROW(bus.DeclareSignal<Ping>(Lane::Left), SignalError);
    // Ping is declared, but for Left; the identifier is part of the key, so Right counts as
    // undeclared.
    EXPECT_THROW((void)bus.Subscribe<Ping>(Lane::Right, [] {}), SignalError);
    EXPECT_THROW((void)bus.Subscribe<Pong>([] {}), SignalError);
}

TEST(SignalBus, SubscriptionEndsOnDisposeAndOnDestruction) {
    SignalBus bus;
    bus.DeclareSignal<Ping>().OptionalSubscriber();
    int hits = 0;
    auto kept = bus.Subscribe<Ping>([&] { ++hits; });
    { auto scoped = bus.Subscribe<Ping>([&] { hits += 100; }); }
    bus.Fire(Ping{});
    // The scoped handler would have added 100, so a subscription that survived its block would
    // give 101.
    EXPECT_EQ(hits, 1);
    kept.Dispose();
    EXPECT_FALSE(kept.IsActive());
    bus.Fire(Ping{});
    EXPECT_EQ(hits, 1);
}

TEST(SignalBus, SubscriptionsJoinAReactiveSubscriptionSet) {
    SignalBus bus;
    bus.DeclareSignal<Ping>().OptionalSubscriber();
    int hits = 0;
    engine::SubscriptionSet set;
    set += bus.Subscribe<Ping>([&] { ++hits; });
    bus.Fire(Ping{});
    EXPECT_EQ(hits, 1);
    set.Clear();
    bus.Fire(Ping{});
    EXPECT_EQ(hits, 1);
}

TEST(SignalBus, AHandlerRemovedDuringAFireIsNotCalled) {
    SignalBus bus;
    bus.DeclareSignal<Ping>();
    std::vector<std::string> got;
    // Declared before the first handler, which captures it by reference, and filled in afterwards.
    // The first handler then ends it while the fire is already under way.
    SignalSubscription second;
    auto first = bus.Subscribe<Ping>([&] {
        got.push_back("first");
        second.Dispose();
    });
    second = bus.Subscribe<Ping>([&] { got.push_back("second"); });
    bus.Fire(Ping{});
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
}

TEST(SignalBus, DisposeDropsSubscriptionsMadeThroughItIncludingOnTheParent) {
    auto project = std::make_shared<SignalBus>();
    project->DeclareSignal<Ping>().OptionalSubscriber();
    auto scene = std::make_unique<SignalBus>(project);
    int hits = 0;
    auto held = scene->Subscribe<Ping>([&] { ++hits; });  // lives on the project declaration
    project->Fire(Ping{});
    EXPECT_EQ(hits, 1);
    // held is still alive and its handler sits on the project's declaration, so it is the scene
    // bus that has to remember and end what was subscribed through it.
    scene->Dispose();
    project->Fire(Ping{});
    EXPECT_EQ(hits, 1);
    scene.reset();
    held.Dispose();  // harmless after the bus is gone
}
