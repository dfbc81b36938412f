/*
 * Checks the addition question on its own, then the gate and the settings window together inside a
 * GateWorld. The random generator is static, so tests that need a certain draw seed it just before
 * the gate opens, because opening is what draws the question. Gate results are read right after a
 * press, while the settings animate and need Run before their scales or their closing can be
 * checked. Links tie the two windows together: a link press puts the gate on top, and its answer
 * decides whether anything is opened or recorded.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "Core/ParentsMath/IntegerAdditionMathLock.h"
#include "GateWorld.h"
#include "engine/platform/Random.h"

using namespace gatetest;

TEST(IntegerAdditionMathLock, EquationAndAnswerCoverEveryPairOfOneToNine) {
    engine::Random::Seed(7);
    Core::ParentsMath::IntegerAdditionMathLock lock;
    std::set<std::pair<int, int>> seen;
    // regex_match needs the whole text to fit, so a zero, a two-digit term or anything after '='
    // fails.
    const std::regex form("([1-9])\\+([1-9])=");
    // 3000 draws over 81 pairs is about 37 for each, enough that an evenly drawn pair is
    // practically never missed.
    for (int i = 0; i < 3000; ++i) {
        lock.Reset();
        std::smatch m;
        // The match keeps positions inside this string, so it must outlive the reads of m[1] and
        // m[2] below.
        std::string eq = lock.Equation();
        ASSERT_TRUE(std::regex_match(eq, m, form)) << eq;
        int l = std::stoi(m[1]), r = std::stoi(m[2]);
        ASSERT_EQ(lock.Answer(), l + r) << eq;
        seen.insert({l, r});
    }
    // Nine times nine ordered pairs: 3+5 and 5+3 count separately.
    EXPECT_EQ(seen.size(), 81u);
}

TEST(ParentsGate, EveryShowAsksAnewWithTheAnswerAmongTheOptions) {
    GateWorld world;
    // One vector serves all 40 shows, so the final check covers every press of the cross.
    std::vector<bool> answers;
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        world.AskGate(answers);
        ASSERT_EQ(world.Top(), "ForParents");
        ASSERT_GE(world.Option(true), 0) << "seed " << seed << ": " << world.Gate().equation->text;
        for (size_t i = 0; i < world.Gate().buttonOption.size(); ++i) {
            // Sums run from 2 (1+1) to 18 (9+9); a wrong option may also be 1.
            int n = std::stoi(world.Gate().OptionText(i).text);
            EXPECT_TRUE(n >= 1 && n <= 18) << n;
            // stoi would accept "07" or "7 "; turning the number back into text catches both.
            EXPECT_EQ(std::to_string(n), world.Gate().OptionText(i).text);
        }
        world.Gate().buttonCross->Press();
        ASSERT_EQ(world.Top(), "");
    }
    EXPECT_TRUE(answers.empty()) << "the cross never answers";
}

TEST(ParentsGate, TapsAnswerOnceAndCloseTheGate) {
    struct Case {
        const char* name;
        bool right;
    } cases[] = {{"the button with the answer passes", true}, {"another number fails", false}};
    for (const auto& k : cases) {
        GateWorld world;
        std::vector<bool> answers;
        int option = -1;
        // Some draws show the answer on every button; look for one with a wrong button too.
        for (unsigned long long seed = 1; option < 0 && seed < 200; ++seed) {
            // A draw without the wanted button is dismissed with the cross, which adds no answer,
            // and the next seed is tried. Once one is found the gate stays open with that draw,
            // ready for the press below.
            engine::Random::Seed(seed);
            world.AskGate(answers);
            option = world.Option(k.right);
            if (option < 0) world.Gate().buttonCross->Press();
        }
        ASSERT_GE(option, 0) << k.name;
        world.Gate().buttonOption[size_t(option)]->Press();
        // Comparing the whole vector checks the value and also that there was just one answer.
        EXPECT_EQ(answers, std::vector<bool>{k.right}) << k.name;
        EXPECT_EQ(world.Top(), "") << k.name;
        EXPECT_FALSE(world.Gate().GetNode().IsActiveSelf()) << k.name;
    }
}

TEST(ParentsGate, ASecondRequestReplacesTheOneWaiting) {
    GateWorld world;
    std::vector<bool> first, second;
    world.AskGate(first);
    world.AskGate(second);
    int option = world.Option(true);
    ASSERT_GE(option, 0);
    world.Gate().buttonOption[size_t(option)]->Press();
    // The replaced request is dropped silently; its callback is not even told false.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<bool>{true});
}

namespace {

// Opens the settings window and lets its show animation finish.
void OpenSettings(GateWorld& world) {
    Tessel::SignalExtensions::OpenWindow(world.Bus(), "Settings", Tessel::EWindowLayer::Project);
    // One second is more than the show animation takes, so the buttons are at full scale
    // afterwards.
    world.Run(1.0f);
}

}  // namespace

TEST(SettingsWindow, ButtonsPopInOnShowAndShrinkAwayBeforeClosing) {
    GateWorld world;
    // The same view object serves every opening, so the reference stays good across the close and
    // reopen below.
    auto& view = world.Settings();
    EXPECT_FLOAT_EQ(view.btnClose->GetNode().localScale.x, 0.0f) << "the template starts them small";
    OpenSettings(world);
    EXPECT_EQ(world.Top(), "Settings");
    for (auto* b : {view.btnClose, view.btnPrivacyPolicy, view.btnTermsOfUse})
        EXPECT_NEAR(b->GetNode().localScale.x, 1.0f, 1e-4);
    view.btnClose->Press();
    // No time has passed since the press, so the shrinking has not yet moved on.
    EXPECT_EQ(world.Top(), "Settings") << "closes only when the animation is over";
    world.Run(1.0f);
    EXPECT_EQ(world.Top(), "");
    for (auto* b : {view.btnClose, view.btnPrivacyPolicy, view.btnTermsOfUse})
        EXPECT_NEAR(b->GetNode().localScale.x, 0.0f, 1e-4);
    OpenSettings(world);
    EXPECT_NEAR(view.btnClose->GetNode().localScale.x, 1.0f, 1e-4) << "the next show starts from 0 again";
}

// An adult closes the settings and, while the buttons shrink, taps a link: the closing window
// takes no more presses, closes itself (not the gate), and opens normally the next time.
TEST(SettingsWindow, ALinkPressedWhileClosingIsIgnoredAndTheWindowStillCloses) {
    for (bool privacy : {false, true}) {
        GateWorld world;
        auto& view = world.Settings();
        OpenSettings(world);
        view.btnClose->Press();
        // A tenth of a second leaves the test in the middle of the shrink, with the window still
        // on top.
        world.Run(0.1f);
        (privacy ? view.btnPrivacyPolicy : view.btnTermsOfUse)->Press();
        view.btnClose->Press();
        EXPECT_EQ(world.Top(), "Settings") << privacy << ": no gate over a closing window";
        world.Run(1.0f);
        EXPECT_EQ(world.Top(), "") << privacy;
        EXPECT_FALSE(view.IsShow()) << privacy;
        EXPECT_TRUE(world.opened.empty()) << privacy;

        OpenSettings(world);
        EXPECT_NEAR(view.btnTermsOfUse->GetNode().localScale.x, 1.0f, 1e-4) << privacy;
        (privacy ? view.btnPrivacyPolicy : view.btnTermsOfUse)->Press();
        EXPECT_EQ(world.Top(), "ForParents") << privacy << ": the reopened window takes presses again";
    }
}

TEST(SettingsWindow, LinksOpenOnlyThroughThePassedGate) {
    // Empty lists for opened and event mean that nothing at all may be opened or recorded.
    struct Case {
        const char* name;
        bool privacy;
        const char* answer;  // "right", "wrong", "cross"
        std::vector<std::string> opened;
        std::vector<std::string> event;
    } cases[] = {
        {"privacy, right answer", true, "right", {"https://littledishes.example.com/privacy-policy"},
         {"funnel", "setting", "privacy.policy.click"}},
        {"terms, right answer", false, "right", {"https://littledishes.example.com/terms-of-use"},
         {"funnel", "setting", "terms.of.use.click"}},
        {"privacy, wrong answer", true, "wrong", {}, {}},
        {"terms, closed with the cross", false, "cross", {}, {}},
    };
    for (const auto& k : cases) {
        GateWorld world;
        OpenSettings(world);
        int option = -1;
        for (unsigned long long seed = 1; option < 0 && seed < 200; ++seed) {
            engine::Random::Seed(seed);
            (k.privacy ? world.Settings().btnPrivacyPolicy : world.Settings().btnTermsOfUse)->Press();
            ASSERT_EQ(world.Top(), "ForParents") << k.name;
            // The cross needs no particular draw, so 0 merely ends the loop after its first pass.
            option = std::string(k.answer) == "cross" ? 0 : world.Option(std::string(k.answer) == "right");
            if (option < 0) world.Gate().buttonCross->Press();
        }
        ASSERT_GE(option, 0) << k.name;
        if (std::string(k.answer) == "cross")
            world.Gate().buttonCross->Press();
        else
            world.Gate().buttonOption[size_t(option)]->Press();
        EXPECT_EQ(world.opened, k.opened) << k.name;
        if (k.event.empty()) {
            EXPECT_TRUE(world.analytics->events.empty()) << k.name;
        } else {
            // The full list is compared, so an event sent twice, or one sent already at the link
            // press, would fail.
            EXPECT_EQ(world.analytics->events, std::vector<Tools::Analytic::EventMessage>{k.event}) << k.name;
        }
        EXPECT_EQ(world.Top(), "Settings") << k.name << ": the gate closes back onto the settings";
    }
}
