// The real binary, headless: the whole cocktail from the carousel with the script's finger
// verbs only, for three fruit pairs that together visit every mini-game — the choice at the
// beach bar, peeling and cutting, slicing thrown fruit, the dish, the melon balls, the blender,
// a cup, decorations, the finish and the shared finish window back to the carousel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameBinary.h"

namespace {

using testsupport::Env;

// One fruit's route through the game, used both to write the script and to predict its events, so
// a wrong row shifts both. Each window numbers its fruits separately: the watermelon is fruits5 at
// the choice but fruits4 in the preparation. The strings must not be null, as their first
// character or whole text is read.
struct Fruit {
    int index;            // fruitsN of the first window
    const char* analytic;
    const char* prepare;  // fruitsN of the preparation window; empty: needs none
    int swipes;           // swipes there
    const char* game;     // "slice", "dish" or "melon"
    const char* dish;     // fruitsN of the dish window
};

const Fruit kQiwi{0, "kiwi", "fruits0", 2, "slice", ""};
const Fruit kBanana{1, "banana", "fruits1", 3, "slice", ""};
const Fruit kPeach{2, "peach", "fruits2", 2, "slice", ""};
const Fruit kPear{3, "pear", "", 0, "slice", ""};
const Fruit kOrange{4, "orange", "fruits3", 2, "dish", "fruits1"};
const Fruit kWatermelon{5, "watermelon", "fruits4", 1, "melon", ""};
const Fruit kStrawberry{6, "strawberry", "", 0, "dish", "fruits0"};
const Fruit kBlueberry{7, "blueberry", "", 0, "dish", "fruits2"};

// Like a plain drag, but with a last move by an offset once the target is reached, for objects
// whose working end is not where the finger holds them. The finger stays down; the caller lifts
// it.
std::string Carry(const std::string& what, const std::string& where, const std::string& by = "0 0") {
    return "down " + what + "\nmoveby 0 12 0.05\nmove " + where + " 0.4\nmoveby " + by + " 0.1\n";
}

// A fast stroke, 320 down in 0.13 s, then 1.4 s for the result to play before the next one.
std::string SwipeDown(const std::string& target) {
    return "down " + target + "\nmoveby 0 -320 0.13\nup\nwait 1.4\n";
}

std::string Shot(const std::string& dir, const std::string& name) {
    return dir.empty() ? "" : "shot " + dir + "/" + name + ".png\n";
}

// Quick swipes across the sky at changing heights until every thrown fruit needed is cut.
std::string Slice() {
    std::string s;
    const int heights[] = {560, 440, 680, 500, 620, 380};
    // The script gets no word of what was hit, so it makes a fixed number of swipes, about 21 s at
    // 0.35 s each. Even ones run right from x 240 to 1680, odd ones back. With i = 0 the height is
    // 560, with i = 1 it is 440, and i = 6 starts the heights again.
    for (int i = 0; i < 60; ++i) {
        int y = heights[i % 6];
        bool right = i % 2 == 0;
        s += "down " + std::to_string(right ? 240 : 1680) + " " + std::to_string(y) + "\nmoveby " +
             std::to_string(right ? 1440 : -1440) + " 0 0.2\nup\nwait 0.15\n";
    }
    return s;
}

// Writes the preparation, if the fruit has one, and then its mini-game. It begins by waiting for
// the window's own object, so it can follow either the choice or the previous fruit.
std::string PlayFruit(const Fruit& f, const std::string& shots, const std::string& tag) {
    std::string s;
    // Tests the first character, so an empty name skips the preparation window.
    if (*f.prepare) {
        std::string fruit = std::string("SecondClearFruitCocktail/") + f.prepare;
        s += "waituntil active " + fruit + " 6\nwait 0.3\n" + Shot(shots, tag + "_prepare");
        for (int i = 0; i < f.swipes; ++i) s += SwipeDown(fruit);
    }
    // Copied into a string so that == compares the text and not the pointers.
    std::string game = f.game;
    if (game == "slice") {
        s += "waituntil active SecondFruitNinja/counter 6\nwait 2.5\n" + Shot(shots, tag + "_slicing") + Slice();
    } else if (game == "dish") {
        std::string fruit = std::string("SecondDivideFruit/") + f.dish;
        s += "waituntil active " + fruit + " 6\nwait 0.3\n" + Shot(shots, tag + "_dish");
        // Three strokes, matching the three put.on.dish events that FruitEvents expects.
        for (int i = 0; i < 3; ++i) s += SwipeDown(fruit);
    } else {
        // Every game other than "slice" and "dish" ends up here, so a new kind of game needs its
        // own branch above.
        s += "waituntil active SecondWatermelon/spoon 6\nwait 0.3\n" + Shot(shots, tag + "_melon");
        // The finger holds the spoon by its middle; the scoop at its end goes into the zone.
        for (int i = 0; i < 3; ++i) {
            // One round scoops a ball and carries it to the bowl, holding 1.6 s at each end before
            // lifting. The two drags give take.ball and put.ball.on.dish, and three rounds give
            // six events.
            s += Carry("SecondWatermelon/spoon", "SecondWatermelon/Watermelon", "0 147") + "wait 1.6\nup\nwait 0.6\n";
            s += Carry("SecondWatermelon/spoon", "SecondWatermelon/Bowl", "0 147") + "wait 1.6\nup\nwait 0.6\n";
        }
    }
    return s;
}

// The whole game for one pair. The order of the two fruits matters: it sets the order of the
// choice, of the preparation and of the numbers 1 and 2 in the events.
std::string Script(const Fruit& first, const Fruit& second, const std::string& shots) {
    std::string s =
        "waituntil window Local Splash 1\n"
        "wait 4.2\n"
        "tap Menu/btnPlayAnimation\n"
        "waituntil window Local SelectMenu 10\n"
        "tap SelectMenu/nextButton\nwait 1.1\ntap SelectMenu/nextButton\nwait 1.1\ntap SelectMenu/nextButton\nwait 1.1\n"
        "tap SelectMenu/buttonGame3\n"
        "waituntil active FirstCocktail/fruits0 5\nwait 0.5\n" + Shot(shots, "1_choice");
    // The index counts the fruits of the first window only; a strawberry is fruits6 here and
    // fruits0 at the dish.
    s += Carry("FirstCocktail/fruits" + std::to_string(first.index), "FirstCocktail/Jug") + "up\nwait 0.7\n";
    s += Carry("FirstCocktail/fruits" + std::to_string(second.index), "FirstCocktail/Jug") + "up\nwait 0.3\n" +
         Shot(shots, "2_chosen");
    s += PlayFruit(first, shots, "3_first") + PlayFruit(second, shots, "4_second");
    // The cup button counts from 0 and the event from 1, so btnCaps2 is expected as
    // choose.glass.3.
    s += "waituntil active MixerCocktail/btnStart 8\nwait 1.5\n" + Shot(shots, "5_blender") +
         "tap MixerCocktail/btnStart\nwait 1.2\n" + Shot(shots, "5_blending") +
         "waituntil active FourSelectCap/btnCaps2 4\nwait 0.5\n" + Shot(shots, "6_cups") +
         "tap FourSelectCap/btnCaps2\n"
         "waituntil active FiveAdditionFruit/capsSkeleton 3\nwait 1.5\n" + Shot(shots, "7_pour") +
         "wait 2.0\n";
    // Items 0, 3 and 6 are expected as orange, cherry and umbrella, in this order.
    s += Carry("FiveAdditionFruit/items0", "FiveAdditionFruit/Cap") + "up\nwait 0.3\n";
    s += Carry("FiveAdditionFruit/items3", "FiveAdditionFruit/Cap") + "up\nwait 0.3\n";
    s += Carry("FiveAdditionFruit/items6", "FiveAdditionFruit/Cap") + "up\nwait 0.3\n" + Shot(shots, "8_decorated");
    s += "tap FiveAdditionFruit/btnFinish\n"
         "waituntil active FinishCoctail/skeletonAnimal 3\nwait 1.5\n" + Shot(shots, "9_finish") +
         "waituntil window Local Finish 6\nwait 1.5\n" + Shot(shots, "10_finish_window") +
         "tap Finish/btnPlay\n"
         "waituntil window Local SelectMenu 10\n";
    return s;
}

// The events one fruit should give as number n. A banana as the second fruit has three swipes, so
// it gives remove.peel.1 to remove.peel.3 under "prepare.fruit.2.banana." and then
// fruit.ninja.complete, four in all.
std::vector<std::string> FruitEvents(const Fruit& f, int n) {
    std::string p = "funnel.start.game.beverage.prepare.fruit." + std::to_string(n) + "." + f.analytic + ".";
    std::vector<std::string> out;
    std::string name = f.analytic;
    if (name == "peach") {
        // The peach's two swipes have names of their own instead of peel numbers.
        out = {p + "cut", p + "remove.pit"};
    } else if (name == "watermelon") {
        out = {p + "cut"};
    } else {
        // Adds nothing for fruits with no swipes, such as the pear, whose list then holds only its
        // mini-game.
        for (int i = 1; i <= f.swipes; ++i) out.push_back(p + "remove.peel." + std::to_string(i));
    }
    std::string game = f.game;
    if (game == "slice") out.push_back(p + "fruit.ninja.complete");
    if (game == "dish")
        for (int i = 1; i <= 3; ++i) out.push_back(p + "put.on.dish." + std::to_string(i));
    if (game == "melon")
        for (int i = 1; i <= 3; ++i) {
            // Taking and putting alternate for each ball, as the script does, so the watermelon
            // has its cut and then six of these.
            out.push_back(p + "take.ball." + std::to_string(i));
            out.push_back(p + "put.ball.on.dish." + std::to_string(i));
        }
    return out;
}

// The name serves both as the test's name and as its picture folder.
struct Pair {
    const char* name;
    Fruit first, second;
};

class CocktailGamePlaythrough : public ::testing::TestWithParam<Pair> {};

TEST_P(CocktailGamePlaythrough, FromTheCarouselToTheFinishAndBack) {
    if (Env("LD_BINARY").empty() || Env("LD_ASSET_DIR").empty())
        GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    const Pair& pair = GetParam();
    std::string shots = Env("LD_COCKTAIL_SHOT_DIR");
    // Each pair gets its own folder, as the picture names are the same for all pairs and would
    // overwrite each other.
    if (!shots.empty()) shots += std::string("/") + pair.name;
    if (!shots.empty()) std::filesystem::create_directories(shots);
    // Another screen shape for the pictures: LD_COCKTAIL_SHOT_SCREEN=2400x1080.
    std::string screen = Env("LD_COCKTAIL_SHOT_SCREEN");
    testsupport::TempDir dir;
    // The fixed seed makes the game's random numbers the same from run to run, which the blind
    // swipes in Slice depend on for a steady result.
    auto run = testsupport::RunGame(dir, Script(pair.first, pair.second, shots),
                                    "--seed 17" + (screen.empty() ? "" : " --windowed " + screen));
    ASSERT_EQ(run.status, 0) << run.err << run.log;

    std::vector<std::string> expected = {"funnel.level.start.type.game.beverage", "funnel.level.start.counter.1",
                                         std::string("funnel.start.game.beverage.choose.fruit.1.") + pair.first.analytic,
                                         std::string("funnel.start.game.beverage.choose.fruit.2.") + pair.second.analytic};
    // Chosen fruits are logged together first; then all of the first fruit's events come before
    // the second's, as PlayFruit is called for one and then the other.
    for (auto& e : FruitEvents(pair.first, 1)) expected.push_back(e);
    for (auto& e : FruitEvents(pair.second, 2)) expected.push_back(e);
    for (const char* last : {"funnel.start.game.beverage.mixer.turn.on", "funnel.start.game.beverage.choose.glass.3",
                             "funnel.start.game.beverage.choose.decorations.orange",
                             "funnel.start.game.beverage.choose.decorations.cherry",
                             "funnel.start.game.beverage.choose.decorations.umbrella",
                             "funnel.start.game.beverage.choose.decorations.confirm",
                             "funnel.start.game.beverage.finish.game", "funnel.level.finish.type.game.beverage", "funnel.level.finish.counter.1"})
        expected.push_back(last);
    EXPECT_EQ(testsupport::EventsFrom(run.log, "level.start.type.game.beverage"), expected) << run.log;
    // Fails if the log shows a mini-game opened without a fruit handed to it, even when the events
    // match.
    EXPECT_EQ(run.log.find("with no fruit routed"), std::string::npos) << run.log;

    nlohmann::json store = nlohmann::json::parse(testsupport::ReadFile(run.dataDir / "prefs.json"));
    EXPECT_EQ(store.value("FinishMiniGames", -1), 2) << store.dump();
}

// The last argument names each case after its pair. GoogleTest needs such names to be unique and
// made of letters, digits and underscores, so a new pair's name must be too.
INSTANTIATE_TEST_SUITE_P(ThreePairs, CocktailGamePlaythrough,
                         ::testing::Values(Pair{"StrawberryBanana", kStrawberry, kBanana},
                                           Pair{"WatermelonPear", kWatermelon, kPear},
                                           Pair{"PeachBlueberry", kPeach, kBlueberry}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
