// The end of the drink, played sloppily: the blender's button pressed twice, cups tapped in a
// hurry, decorations tapped, dropped beside the cup and dropped again.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CocktailWorld.h"
#include "engine/motion/Tweens.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace cocktailtest {
namespace {

using Tools::Sounds::GameSounds;

class DrinkWorld : public CocktailWorld {
public:
    // A pear to slice and a strawberry for the dish: the shortest way to the blender.
    DrinkWorld() {
        Choose(IngredientFruit::Pear, IngredientFruit::Strawberry);
        for (int guard = 0; guard < 8 && Step() != "MixerCocktail"; ++guard) {
            PlayTopStep();
            Wait(0.2f);
        }
    }
    int Count(const std::string& step) const {
        auto s = Steps();
        return int(std::count(s.begin(), s.end(), step));
    }
    int Sounds(GameSounds clip) const {
        return int(std::count_if(sound->calls.begin(), sound->calls.end(), [&](auto& c) { return c.clip == clip; }));
    }
    void ToDecorations(int cup) {
        Wait(1.5f);
        Tap("MixerCocktail/btnStart");
        WaitForStep("FourSelectCap");
        Wait(0.5f);
        Tap("FourSelectCap/btnCaps" + std::to_string(cup));
        WaitForStep("FiveAdditionFruit");
        Wait(3.5f);  // the pour
    }
    std::vector<std::string> CupSkins() {
        auto& cup = Get<engine::SkeletonGraphic>("FiveAdditionFruit/capsSkeleton");
        return cup.GetSkeleton() ? cup.GetSkeleton()->SkinNames() : std::vector<std::string>{};
    }
};

TEST(Blender, ASecondPressWhileItMixesDoesNothing) {
    DrinkWorld w;
    ASSERT_EQ(w.Step(), "MixerCocktail");
    w.Wait(1.5f);
    w.Tap("MixerCocktail/btnStart");
    w.Frame();
    w.Tap("MixerCocktail/btnStart");
    ASSERT_TRUE(w.WaitForStep("FourSelectCap"));
    EXPECT_EQ(w.Count("mixer.turn.on"), 1);
    EXPECT_EQ(w.Sounds(GameSounds::Blender), 1);
}

// The inner cups slide out first, behind the outer ones, which stand a moment longer.
TEST(Cups, TwoQuickPicksOpenTheDecorationsOnceWithTheLastCupAndNoSlideLeftRunning) {
    DrinkWorld w;
    w.Wait(1.5f);
    w.Tap("MixerCocktail/btnStart");
    ASSERT_TRUE(w.WaitForStep("FourSelectCap"));
    w.Wait(0.5f);
    w.Tap("FourSelectCap/btnCaps0");
    w.Wait(0.2f);
    w.Tap("FourSelectCap/btnCaps3");
    ASSERT_TRUE(w.WaitForStep("FiveAdditionFruit"));
    w.Wait(1.5f);
    EXPECT_EQ(w.Step(), "FiveAdditionFruit");
    EXPECT_EQ(w.Drink().IsCapNameSkin().Value(), "cups/4/");
    EXPECT_EQ(w.Count("choose.glass.1"), 1);
    EXPECT_EQ(w.Count("choose.glass.4"), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(engine::Tweens::IsTweening(w.Find("FourSelectCap/leftCaps" + std::to_string(i))));
        EXPECT_FALSE(engine::Tweens::IsTweening(w.Find("FourSelectCap/rightCaps" + std::to_string(i))));
    }
}

TEST(Decorations, TapsAndDropsBesideTheCupLeaveItPlainAndEachItemIsReportedOnce) {
    DrinkWorld w;
    w.ToDecorations(1);
    ASSERT_EQ(w.Step(), "FiveAdditionFruit");
    const std::vector<std::string> plain = w.CupSkins();

    // A tap shows a copy under the finger and takes it away on release.
    w.Down("FiveAdditionFruit/items0");
    EXPECT_NE(w.Find("FiveAdditionFruit/items0").FindChild("itemTemplates0Copy"), nullptr);
    w.Up();
    w.Frame();
    EXPECT_EQ(w.Find("FiveAdditionFruit/items0").FindChild("itemTemplates0Copy"), nullptr);

    // Dropped in the sand: nothing on the cup, no sound of a drop.
    int clicks = w.Sounds(GameSounds::BtnClick);
    w.Carry("FiveAdditionFruit/items4", "FiveAdditionFruit/Cap");
    w.MoveBy({0, -700}, 0.2f);
    w.Up();
    w.Frame();
    EXPECT_EQ(w.CupSkins(), plain);
    EXPECT_EQ(w.Sounds(GameSounds::BtnClick), clicks);
    EXPECT_EQ(w.Count("choose.decorations.straw.red"), 0);

    // The same fruit twice, then another fruit and a straw: the latest fruit with the straw.
    for (int item : {0, 0, 2, 4}) {
        w.Carry("FiveAdditionFruit/items" + std::to_string(item), "FiveAdditionFruit/Cap");
        w.Up();
        w.Frame();
    }
    EXPECT_EQ(w.Count("choose.decorations.orange"), 1);
    EXPECT_EQ(w.Drink().AdditionName().Value(), "addition/strawberry");
    EXPECT_EQ(w.Drink().TubulesName().Value(), "tubules/red");
    auto skins = w.CupSkins();
    EXPECT_NE(std::find(skins.begin(), skins.end(), "addition/strawberry"), skins.end());
    EXPECT_NE(std::find(skins.begin(), skins.end(), "tubules/red"), skins.end());
    EXPECT_EQ(std::find(skins.begin(), skins.end(), "addition/orange"), skins.end());

    w.Tap("FiveAdditionFruit/btnFinish");
    w.Tap("FiveAdditionFruit/btnFinish");
    ASSERT_TRUE(w.WaitForStep("FinishCoctail"));
    EXPECT_EQ(w.Count("choose.decorations.confirm"), 1);
}

}  // namespace
}  // namespace cocktailtest
