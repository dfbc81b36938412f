/*
 * Checks the dependency container end to end: how bindings and their scopes decide which object a
 * resolve returns, how failures are reported, and in what order objects are initialized and
 * disposed. The probe types record what happens to them, through static counters or the shared
 * journal, and the tests read those records back. A typical test binds, then calls Resolve or
 * Start, and in the disposal tests Dispose after that. Tests that use the counters or the journal
 * must set them first, since both outlive a single test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "support/LogLines.h"

using namespace engine::di;

namespace probe {

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};
struct Greeter : IGreeter, INamed {
    using Interfaces = InterfaceList<IGreeter, INamed>;
    std::string Greet() const override { return "hello"; }
    std::string Name() const override { return "greeter"; }
};
struct OtherGreeter : IGreeter {
    std::string Greet() const override { return "hi"; }
};
struct Unbound {};
// Resolving in the constructor makes the failure happen while this type is being built, which
// gives the error a nested type to report.
struct NeedsUnbound {
    explicit NeedsUnbound(Container& c) : dep(c.Resolve<Unbound>()) {}
    std::shared_ptr<Unbound> dep;
};
struct Tagged {
    Tagged(int n, std::string s) : number(n), text(std::move(s)) {}
    int number;
    std::string text;
};
struct TaggedWithContainer {
    TaggedWithContainer(Container& c, int n) : container(&c), number(n) {}
    Container* container;
    int number;
};
struct CycleB;
struct CycleA {
    explicit CycleA(Container& c);
};
struct CycleB {
    explicit CycleB(Container& c) { c.Resolve<CycleA>(); }
};
CycleA::CycleA(Container& c) { c.Resolve<CycleB>(); }

// Role writes through this pointer without a null check, so it must point at a live vector
// whenever a Role is initialized or disposed. Tests aim it at a local vector and clear it before
// that vector goes away.
std::vector<std::string>* journal = nullptr;

struct Role : IInitializable, IDisposable {
    explicit Role(std::string n) : name(std::move(n)) {}
    void Initialize() override { journal->push_back("init " + name); }
    void Dispose() override { journal->push_back("dispose " + name); }
    std::string name;
};
struct RoleA : Role { RoleA() : Role("A") {} };
struct RoleB : Role { RoleB() : Role("B") {} };
struct RoleC : Role { RoleC() : Role("C") {} };
struct RoleD : Role { RoleD() : Role("D") {} };
struct IRole {
    virtual ~IRole() = default;
};
struct TwoFaced : Role, IRole {
    using Interfaces = InterfaceList<IRole>;
    TwoFaced() : Role("two") {}
};
struct FailingDispose : IDisposable {
    void Dispose() override { throw std::runtime_error("boom"); }
};
struct Eager {
    Eager() { ++made; }
    static inline int made = 0;
};
struct Lazy {
    Lazy() { ++made; }
    static inline int made = 0;
};
// made counts constructions, including those whose PostInject then throws, because the constructor
// has finished by then.
struct FailsOnInject : IPostInject {
    FailsOnInject() { ++made; }
    void PostInject(Container& c) override { c.Resolve<Unbound>(); }
    static inline int made = 0;
};
struct Injected : IPostInject {
    void PostInject(Container& c) override { container = &c; }
    Container* container = nullptr;
};

}  // namespace probe

using namespace probe;

TEST(Container, ScopesDecideWhetherResolvesShareAnObject) {
    struct Case {
        const char* name;
        void (*bind)(Container&);
        bool same;
    };
    const Case cases[] = {
        {"transient", [](Container& c) { c.Bind<IGreeter, Greeter>(); }, false},
        {"cached", [](Container& c) { c.Bind<IGreeter, Greeter>().AsCached(); }, true},
        {"single", [](Container& c) { c.Bind<IGreeter, Greeter>().AsSingle(); }, true},
    };
    for (const auto& k : cases) {
        Container c;
        k.bind(c);
        // Both returned pointers live until the comparison is done, so a second transient object
        // cannot reuse the first one's address and look the same.
        EXPECT_EQ(c.Resolve<IGreeter>() == c.Resolve<IGreeter>(), k.same) << k.name;
    }
}

TEST(Container, SingleIsSharedAcrossStatementsOfOneConcreteTypeButCachedIsNot) {
    Container single;
    single.Bind<IGreeter, Greeter>().AsSingle();
    single.Bind<INamed, Greeter>().AsSingle();
    // IGreeter and INamed are separate base subobjects with different addresses, so both pointers
    // are cast back to Greeter before they are compared.
    EXPECT_EQ(dynamic_cast<Greeter*>(single.Resolve<IGreeter>().get()),
              dynamic_cast<Greeter*>(single.Resolve<INamed>().get()));

    Container cached;
    cached.Bind<IGreeter, Greeter>().AsCached();
    cached.Bind<INamed, Greeter>().AsCached();
    EXPECT_NE(dynamic_cast<Greeter*>(cached.Resolve<IGreeter>().get()),
              dynamic_cast<Greeter*>(cached.Resolve<INamed>().get()));
}

TEST(Container, InterfacesAndSelfBindOneObjectUnderEveryContract) {
    Container c;
    c.BindInterfacesAndSelfTo<Greeter>().AsSingle();
    auto self = c.Resolve<Greeter>();
    EXPECT_EQ(self.get(), c.Resolve<IGreeter>().get());
    EXPECT_EQ(static_cast<INamed*>(self.get()), c.Resolve<INamed>().get());

    Container interfacesOnly;
    interfacesOnly.BindInterfacesTo<Greeter>().AsSingle();
    EXPECT_TRUE(interfacesOnly.HasBinding<INamed>());
    EXPECT_FALSE(interfacesOnly.HasBinding<Greeter>());
}

TEST(Container, FactoriesAndExtraArgumentsBuildTheObject) {
    Container c;
    // The extra arguments go to the constructor in the order given. TaggedWithContainer shows the
    // other form: its constructor takes the container first and the bound 3 after it.
    c.Bind<Tagged>().WithArguments(7, std::string("seven"));
    c.Bind<TaggedWithContainer>().WithArguments(3);
    c.Bind<IGreeter, Greeter>().WithFactory([](Container&) { return std::make_shared<Greeter>(); });

    auto t = c.Resolve<Tagged>();
    EXPECT_EQ(t->number, 7);
    EXPECT_EQ(t->text, "seven");
    auto tc = c.Resolve<TaggedWithContainer>();
    EXPECT_EQ(tc->container, &c);
    EXPECT_EQ(tc->number, 3);
    EXPECT_EQ(c.Resolve<IGreeter>()->Greet(), "hello");
}

TEST(Container, FromInstanceHandsOutThatObject) {
    Container c;
    auto g = std::make_shared<Greeter>();
    c.BindInterfacesTo<Greeter>().FromInstance(g);
    EXPECT_EQ(c.Resolve<IGreeter>().get(), g.get());
}

TEST(Container, ResolveErrorsNameTheType) {
    Container c;
    try {
        c.Resolve<Unbound>();
        FAIL() << "no error";
    } catch (const ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("probe::Unbound"), std::string::npos) << e.what();
    }

    c.Bind<NeedsUnbound>();
    try {
        c.Resolve<NeedsUnbound>();
        FAIL() << "no error";
    } catch (const ResolveError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("'probe::Unbound'"), std::string::npos) << m;
        // The message carries both ends of the chain: the type that has no binding and the type
        // whose constructor asked for it.
        EXPECT_NE(m.find("while building 'probe::NeedsUnbound'"), std::string::npos) << m;
    }
    EXPECT_EQ(c.TryResolve<Unbound>(), nullptr);
}

TEST(Container, AmbiguousAndCircularResolvesAreErrorsNotCrashes) {
    Container c;
    c.Bind<IGreeter, Greeter>();
    c.Bind<IGreeter, OtherGreeter>();
    // Two bindings for one contract make a single resolve ambiguous, whereas ResolveAll accepts
    // them and returns one object for each.
    EXPECT_THROW(c.Resolve<IGreeter>(), ResolveError);
    EXPECT_EQ(c.ResolveAll<IGreeter>().size(), 2u);

    c.Bind<CycleA>().AsSingle();
    c.Bind<CycleB>().AsSingle();
    // CycleA's constructor resolves CycleB, whose constructor resolves CycleA again before the
    // first one is finished; without detection this would recurse until the stack ran out.
    EXPECT_THROW(c.Resolve<CycleA>(), ResolveError);
    // The failed attempt leaves nothing half-built behind: it fails the same way again.
    EXPECT_THROW(c.Resolve<CycleA>(), ResolveError);
}

TEST(Container, ChildSeesParentAndListsWalkLocalFirst) {
    Container parent;
    parent.Bind<IGreeter, Greeter>().AsSingle();
    Container child(&parent);
    EXPECT_EQ(child.Resolve<IGreeter>()->Greet(), "hello");
    EXPECT_EQ(child.Resolve<IGreeter>(), parent.Resolve<IGreeter>());

    child.Bind<IGreeter, OtherGreeter>().AsSingle();
    EXPECT_EQ(child.Resolve<IGreeter>()->Greet(), "hi");  // nearest binding wins
    auto all = child.ResolveAll<IGreeter>();
    // The child's own binding comes first, then the parent's. The lookup does not go downwards, so
    // the parent still lists one.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Greet(), "hi");
    EXPECT_EQ(all[1]->Greet(), "hello");
    EXPECT_EQ(parent.ResolveAll<IGreeter>().size(), 1u);
}

TEST(Container, StartCreatesNonLazyOnly) {
    Eager::made = Lazy::made = 0;
    Container c;
    c.Bind<Eager>().AsSingle().NonLazy();
    c.Bind<Lazy>().AsSingle();
    c.Start();
    EXPECT_EQ(Eager::made, 1);
    EXPECT_EQ(Lazy::made, 0);
}

TEST(Container, InitializeFollowsExecutionOrderThenBindingOrder) {
    std::vector<std::string> log;
    journal = &log;
    Container c;
    c.BindExecutionOrder<RoleA>(10000);
    c.BindExecutionOrder<RoleD>(-1000);
    c.Bind<RoleA>().AsSingle();
    c.Bind<RoleB>().AsSingle();
    c.Bind<RoleC>().AsSingle();
    c.Bind<RoleD>().AsSingle();
    c.Start();
    // D has -1000 and A has 10000; B and C have no order of their own, land between the two and
    // keep the order in which they were bound.
    EXPECT_EQ(log, (std::vector<std::string>{"init D", "init B", "init C", "init A"}));
    journal = nullptr;
}

TEST(Container, AnObjectUnderSeveralContractsIsInitializedAndDisposedOnce) {
    std::vector<std::string> log;
    journal = &log;
    {
        // The inner scope destroys the container before the log is checked, so a second dispose
        // from its destructor would show up as well.
        Container c;
        c.BindInterfacesAndSelfTo<TwoFaced>().AsSingle();
        c.Start();
        c.Dispose();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"init two", "dispose two"}));
    journal = nullptr;
}

TEST(Container, DisposeRunsInReverseCreationOrderAndSurvivesAFailingDispose) {
    std::vector<std::string> log;
    journal = &log;
    testsupport::LogLines lines;
    Container c;
    c.Bind<RoleA>().AsSingle();
    c.Bind<FailingDispose>().AsSingle();
    c.Bind<RoleB>().AsSingle();
    // Created B, failing, A: disposal must go A, failing, B.
    c.Resolve<RoleB>();
    c.Resolve<FailingDispose>();
    c.Resolve<RoleA>();
    c.Dispose();
    // The throw from the middle object is logged and does not stop the loop: A, created last, goes
    // first, and B still gets its turn.
    EXPECT_EQ(log, (std::vector<std::string>{"dispose A", "dispose B"}));
    EXPECT_TRUE(lines.Contains(engine::LogLevel::Error, "[Container] Dispose failed: boom"));
    EXPECT_THROW(c.Resolve<RoleA>(), ResolveError);
    journal = nullptr;
}

TEST(Container, PostInjectReceivesTheContainerThatHoldsTheBinding) {
    Container parent;
    parent.Bind<Injected>().AsSingle();
    Container child(&parent);
    // The child asks, but the binding belongs to the parent, so the object is injected with the
    // parent and does not come to depend on a shorter-lived child.
    EXPECT_EQ(child.Resolve<Injected>()->container, &parent);
}

TEST(Container, AFailedPostInjectLeavesNothingCached) {
    FailsOnInject::made = 0;
    Container c;
    c.Bind<FailsOnInject>().AsSingle();
    EXPECT_THROW(c.Resolve<FailsOnInject>(), ResolveError);
    EXPECT_THROW(c.Resolve<FailsOnInject>(), ResolveError);
    // A count of 2 shows that the second resolve built a new object; a cached one from the failed
    // attempt would have left it at 1.
    EXPECT_EQ(FailsOnInject::made, 2);
}

TEST(Container, BoundFactoryCreatesWithArguments) {
    Container c;
    c.BindFactory<Tagged, int>([](Container&, int n) { return std::make_shared<Tagged>(n, "made"); });
    auto factory = c.Resolve<Factory<Tagged, int>>();
    auto a = factory->Create(1);
    auto b = factory->Create(2);
    EXPECT_EQ(a->number, 1);
    EXPECT_EQ(b->number, 2);
    EXPECT_NE(a, b);
}
