// The real binary, headless: the whole ice cream from the carousel with the script's finger
// verbs only — the mixing, three pours with the cherry, the orange and the chocolate, three
// mixtures stirred, the freezer, the big cone, three scoops, decorations, the ice cream's finish
// and the shared finish window, whose button leads back to the carousel. A tidy child plays it
// straight; a sloppy one first gets each step wrong (lets go off target, swipes too slowly or the
// wrong way, lifts early, taps twice) and must end with the very same events, none twice.
// With LD_ICECREAM_SHOT_DIR set, the tidy run writes pictures of each step there, and the script
// itself (to replay at other screen sizes with --windowed).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

std::string Carry(const std::string& what, const std::string& where) {
    return "down " + what + "\nmoveby 0 12 0.05\nmove " + where + " 0.4\n";
}

// Splash, menu, the carousel two steps back from the pizza, and the ice cream's mixing step.
std::string ToTheFruit() {
    const std::string r = "IcecreamFirst/";
    std::string s =
        "waituntil window Local Splash 1\n"
        "wait 4.2\n"
        "tap Menu/btnPlayAnimation\n"
        "waituntil window Local SelectMenu 10\n"
        "tap SelectMenu/prevButton\nwait 1.1\ntap SelectMenu/prevButton\nwait 1.1\ntap SelectMenu/buttonGame4\n"
        "waituntil active " + r + "sugar 5\n";
    s += Carry(r + "sugar", r + "SaltColider") + "strokes 40 14\nup\nwait 0.6\n";
    s += Carry(r + "vanilla", r + "SaltColider") + "wait 0.3\nstrokes 40 14\nup\nwait 0.6\n";
    s += Carry(r + "waterAnim", r + "Bowl") + "wait 3.5\nup\nwait 0.6\n";
    s += Carry(r + "butter", r + "Bowl") + "up\nwait 0.7\n";
    s += "swipe " + r + "halfButter 0 -300 0.1\nwait 1.5\n";
    s += "waituntil active " + r + "spoonSkeleton 4\n"
         "down " + r + "spoonSkeleton\n"
         "circle " + r + "circleBG 110 8 6\n"
         "up\n";
    return s;
}

// The ice cream after its mixing; `sloppy` adds, before each right gesture, the wrong ones a
// small child makes.
std::string IcecreamSteps(const std::string& shots, bool sloppy) {
    auto shot = [&](const std::string& name) { return shots.empty() ? "" : "shot " + shots + "/" + name + ".png\n"; };
    auto mess = [&](const std::string& wrong) { return sloppy ? wrong : std::string(); };
    const std::string r = "IcecreamSecond/";
    std::string s = "waituntil active " + r + "bowlSkeleton 5\nwait 0.5\n" + shot("e2e_10_fruit");
    // Let go beside the container, then a double tap: the bowl flies home and pours nothing.
    const std::string missedPour = Carry(r + "bowlSkeleton", r + "Container") + "moveby 0 500 0.2\nup\nwait 0.7\n" +
                                   "doubletap " + r + "bowlSkeleton\nwait 0.7\n";
    auto pour = [&] { return mess(missedPour) + Carry(r + "bowlSkeleton", r + "Container") + "up\nwait 2.8\n"; };
    // Too slow, upward, and the bowl while the fruit waits: nothing is squeezed or poured.
    auto squeeze = [&](const std::string& fruit) {
        std::string q = mess("down " + r + fruit + "\nmoveby 0 -120 1.5\nup\nwait 0.3\nswipe " + r + fruit +
                             " 0 200 0.1\nwait 0.3\n" + Carry(r + "bowlSkeleton", r + "Container") + "up\nwait 1\n");
        for (int i = 0; i < 2; ++i) q += "down " + r + fruit + "\nmoveby 0 -120 0.05\nup\nwait 1.3\n";
        return q + "wait 1.2\n";
    };
    s += pour() + shot("e2e_11_cherry") + squeeze("cherrySkeleton");
    s += pour() + shot("e2e_12_orange") + squeeze("orangeSkeleton");
    s += pour() + shot("e2e_13_grater");
    // A slow upward push and a few taps move the grater nowhere.
    s += mess("down " + r + "scrollbarChocolate\nmoveby 0 200 1.5\nup\ndoubletap " + r + "scrollbarChocolate\n");
    s += "down " + r + "scrollbarChocolate\nmoveby 0 -12 0.05\nstrokes 16 100\n" + shot("e2e_14_grating") +
         "strokes 16 100\nup\n";

    // Three mixtures, each stirred until the spoon is taken back; the sloppy child lifts the
    // spoon early and starts again.
    for (int m = 0; m < 3; ++m) {
        s += "waituntil active IcecreamThird/spoon 6\n" +
             mess("down IcecreamThird/spoon\ncircle IcecreamThird/circleBG 50 1 0.8\nup\nwait 0.5\n") +
             "down IcecreamThird/spoon\n"
             "circle IcecreamThird/circleBG 50 8 4.5\n";
        if (m == 0) s += shot("e2e_20_stirring");
        s += "up\nwait 2\n";
    }
    s += "waituntil active IcecreamFourth/door 3\nwait 0.6\n" + shot("e2e_30_freezer");
    s += mess("down IcecreamFourth/door\nmoveby -14 0 0.05\nmoveby -400 0 0.3\nup\nwait 0.5\n"
              "doubletap IcecreamFourth/door\nwait 0.3\n");
    s += "down IcecreamFourth/door\nmoveby -14 0 0.05\nmoveby -1100 0 0.6\nup\n" +
         mess("wait 0.2\ndown IcecreamFourth/door\nmoveby 14 0 0.05\nmoveby 600 0 0.3\nup\n") + "wait 2\n" +
         shot("e2e_31_frost");

    s += "waituntil active IcecreamFive/btnCaps1 5\nwait 0.3\n" + shot("e2e_40_forms") +
         (sloppy ? "doubletap IcecreamFive/btnCaps1\ntap IcecreamFive/btnCaps3\n" : "tap IcecreamFive/btnCaps1\n") +
         "wait 1.2\n"
         "waituntil active IcecreamSix/spoon 3\n" +
         shot("e2e_50_scoops");
    // An empty spoon on the cone, one that crossed a tub on its way there; a loaded one let go
    // in the air and one let go over another tub.
    s += mess(Carry("IcecreamSix/spoon", "IcecreamSix/glass1/GlassBack") + "up\nwait 0.7\n" +
              Carry("IcecreamSix/spoon", "IcecreamSix/containersSkeleton2") + "move IcecreamSix/glass1/GlassBack 0.3\n" +
              "up\nwait 0.7\n");
    for (int tub = 0; tub < 3; ++tub) {
        s += Carry("IcecreamSix/spoon", "IcecreamSix/containersSkeleton" + std::to_string(tub)) + "up\nwait 1.8\n";
        if (tub == 0)
            s += mess(Carry("IcecreamSix/spoon", "IcecreamSix/pointStartSpoon") + "moveby 200 300 0.2\nup\nwait 0.7\n" +
                      Carry("IcecreamSix/spoon", "IcecreamSix/containersSkeleton1") + "up\nwait 1.5\n");
        s += Carry("IcecreamSix/spoon", "IcecreamSix/glass1/GlassBack") + "up\nwait 0.8\n";
    }
    s += "waituntil active IcecreamSeven/decorations0 3\nwait 0.3\n";
    // A tap alone, and a piece dropped on the tray, are thrown away.
    s += mess("tap IcecreamSeven/decorations0\ndown IcecreamSeven/decorations1\nmoveby 0 14 0.05\n"
              "move IcecreamSeven/decorations5 0.3\nup\nwait 0.2\n");
    const int offsets[4][2] = {{-60, 40}, {60, 60}, {0, 150}, {-40, 230}};
    for (int i = 0; i < 4; ++i)
        s += "down IcecreamSeven/decorations" + std::to_string(i) +
             "\nmoveby 0 14 0.05\nmove IcecreamSeven/glassPoint 0.4\nmoveby " + std::to_string(offsets[i][0]) + " " +
             std::to_string(offsets[i][1]) + " 0.1\nwait 0.1\nup\n";
    s += shot("e2e_60_decorated") + (sloppy ? "doubletap" : "tap") +
         " IcecreamSeven/btnNext\n"
         "waituntil active IcecreamFinish/skeletonAnimal 3\nwait 1\n" +
         shot("e2e_70_finish") +
         "waituntil window Local Finish 6\n"
         "wait 1.5\n" +
         shot("e2e_71_finish_window") + (sloppy ? "doubletap" : "tap") +
         " Finish/btnPlay\n"
         "waituntil window Local SelectMenu 10\n"
         "wait 1\n"
         "expect window Local SelectMenu\n";
    return s;
}

// The events of the whole ice cream, from the carousel's press to the count of finished games.
std::vector<std::string> ExpectedEvents() {
    std::vector<std::string> expected = {"funnel.level.selector.game.icecream.click.success",
                                         "funnel.level.start.type.game.icecream", "funnel.level.start.counter.1"};
    std::vector<std::string> steps = {"use.sugar", "use.vanilla", "use.milk", "cut.butter", "spoon.mix",
                                      "add.mixture.1"};
    for (int n = 1; n <= 2; ++n) steps.push_back("put.cherry.in.mixture." + std::to_string(n));
    steps.push_back("add.mixture.2");
    for (int n = 1; n <= 2; ++n) steps.push_back("put.orange.in.mixture." + std::to_string(n));
    for (const char* step : {"add.mixture.3", "add.chocolate", "spoon.mix.1", "spoon.mix.2", "spoon.mix.3",
                             "close.door.freezer", "choose.form.big.cone"})
        steps.push_back(step);
    for (int n = 1; n <= 3; ++n) {
        steps.push_back("make.ball." + std::to_string(n));
        steps.push_back("put.ball." + std::to_string(n));
    }
    for (const char* step : {"choose.decorations.sprinkles", "choose.decorations.sauce", "choose.decorations.cherry",
                             "choose.decorations.wafer", "choose.decorations.confirm", "finish.game"})
        steps.push_back(step);
    for (auto& step : steps) expected.push_back("funnel.start.game.icecream." + step);
    expected.push_back("funnel.level.finish.type.game.icecream");
    expected.push_back("funnel.level.finish.counter.1");
    return expected;
}

struct Child {
    const char* label;
    bool sloppy;
};

class IcecreamGamePlaythrough : public ::testing::TestWithParam<Child> {};

TEST_P(IcecreamGamePlaythrough, FromTheCarouselToTheFinishAndBack) {
    if (!testsupport::HaveGameBinary()) GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    const bool sloppy = GetParam().sloppy;
    const std::string shots = sloppy ? "" : testsupport::Env("LD_ICECREAM_SHOT_DIR");
    const std::string script = ToTheFruit() + IcecreamSteps(shots, sloppy);
    if (!shots.empty()) std::ofstream(shots + "/e2e_playthrough.txt") << script;
    testsupport::TempDir dir;
    testsupport::GameRun run = testsupport::RunGame(dir.Path(), script);
    ASSERT_EQ(run.status, 0) << run.err << run.log;

    const std::vector<std::string> expected = ExpectedEvents();
    std::vector<std::string> events = testsupport::AnalyticsEvents(run.log);
    auto from = std::find(events.begin(), events.end(), expected.front());
    EXPECT_EQ(std::vector<std::string>(from, events.end()), expected) << run.log;
    EXPECT_EQ(run.log.find("[SceneManager]"), std::string::npos) << run.log;

    nlohmann::json store = nlohmann::json::parse(testsupport::ReadFile(dir / "data" / "prefs.json"));
    EXPECT_EQ(store.value("FinishMiniGames", -1), 2) << store.dump();
}

INSTANTIATE_TEST_SUITE_P(Children, IcecreamGamePlaythrough, ::testing::Values(Child{"Tidy", false}, Child{"Sloppy", true}),
                         [](const ::testing::TestParamInfo<Child>& info) { return std::string(info.param.label); });

}  // namespace
