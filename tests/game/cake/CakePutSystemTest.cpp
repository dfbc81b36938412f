// The cupcake placing service: what each setter stores, the two counters that do not simply
// store, and that numbered and indexed members name the same cupcake.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "MiniGames/Systems/Impls/CakePutSystem.h"

namespace {

using MiniGames::Systems::CakePutSystem;
using MiniGames::Systems::ICakePutSystem;

// Exercises the service directly, with no scene around it: each test builds a fresh CakePutSystem,
// calls its setters and reads the observable values back through Value(). The tests go from the
// initial state over the fields kept per cupcake to the two counters and a subscription, and end
// with the numbers that must throw. No state passes from one test to another, so they can run in
// any order.
TEST(CakePutSystem, StartsWithNothingChosen) {
    CakePutSystem s;
    // The bound comes from the interface, while the tests below write 4 outright, so a change of
    // kCupcakes needs edits there too.
    for (int n = 1; n <= ICakePutSystem::kCupcakes; ++n) {
        EXPECT_FALSE(s.IsPoint(n).Value());
        EXPECT_FALSE(s.OnCakeCream(n).Value());
        EXPECT_EQ(s.CupCakeSkinName(n).Value(), "");
        EXPECT_EQ(s.CupCakeCreamSkinName(n).Value(), "");
    }
    EXPECT_EQ(s.CountCupcake().Value(), 0);
    EXPECT_EQ(s.CountTutorial().Value(), 0);
}

// Each numbered setter writes its own cupcake and no other, and the numbered reader of that
// cupcake sees it.
TEST(CakePutSystem, NumberedMembersNameTheirOwnCupcake) {
    using Flag = const engine::ObservableValue<bool>& (ICakePutSystem::*)() const;
    using Name = const engine::ObservableValue<std::string>& (ICakePutSystem::*)() const;
    using SetFlag = void (ICakePutSystem::*)(bool);
    using SetName = void (ICakePutSystem::*)(const std::string&);
    // One row per cupcake, holding pointers to its eight numbered members. A pointer put in the
    // wrong row shows up as a mismatch with the indexed readers.
    struct Case {
        int n;
        SetFlag checkPoint, creamOnCake;
        SetName setForm, setCream;
        Flag isPoint, onCakeCream;
        Name form, cream;
    } cases[] = {
        {1, &ICakePutSystem::CheckPoint1, &ICakePutSystem::CreamOnCake1, &ICakePutSystem::SetCupcakeSkinName1,
         &ICakePutSystem::SetCupcakeCreamSkinName1, &ICakePutSystem::IsPoint1, &ICakePutSystem::OnCakeCream1,
         &ICakePutSystem::CupCakeSkinName1, &ICakePutSystem::CupCakeCreamSkinName1},
        {2, &ICakePutSystem::CheckPoint2, &ICakePutSystem::CreamOnCake2, &ICakePutSystem::SetCupcakeSkinName2,
         &ICakePutSystem::SetCupcakeCreamSkinName2, &ICakePutSystem::IsPoint2, &ICakePutSystem::OnCakeCream2,
         &ICakePutSystem::CupCakeSkinName2, &ICakePutSystem::CupCakeCreamSkinName2},
        {3, &ICakePutSystem::CheckPoint3, &ICakePutSystem::CreamOnCake3, &ICakePutSystem::SetCupcakeSkinName3,
         &ICakePutSystem::SetCupcakeCreamSkinName3, &ICakePutSystem::IsPoint3, &ICakePutSystem::OnCakeCream3,
         &ICakePutSystem::CupCakeSkinName3, &ICakePutSystem::CupCakeCreamSkinName3},
        {4, &ICakePutSystem::CheckPoint4, &ICakePutSystem::CreamOnCake4, &ICakePutSystem::SetCupcakeSkinName4,
         &ICakePutSystem::SetCupcakeCreamSkinName4, &ICakePutSystem::IsPoint4, &ICakePutSystem::OnCakeCream4,
         &ICakePutSystem::CupCakeSkinName4, &ICakePutSystem::CupCakeCreamSkinName4},
    };
    for (const Case& c : cases) {
        // A fresh service for each row, so that flags and names written for the cupcake before do
        // not show up among the others.
        CakePutSystem s;
        // The pointers in the table are typed on the interface, so they are applied to a reference
        // of that type; the indexed readers are called on the object itself.
        ICakePutSystem& i = s;
        (i.*c.checkPoint)(true);
        (i.*c.creamOnCake)(true);
        (i.*c.setForm)("cupcake_red");
        (i.*c.setCream)("cream_pink");
        EXPECT_TRUE((i.*c.isPoint)().Value()) << c.n;
        EXPECT_TRUE((i.*c.onCakeCream)().Value()) << c.n;
        EXPECT_EQ((i.*c.form)().Value(), "cupcake_red") << c.n;
        EXPECT_EQ((i.*c.cream)().Value(), "cream_pink") << c.n;
        for (int other = 1; other <= 4; ++other) {
            // In row 3 this is true for 3 and false for 1, 2 and 4, so a setter that also wrote a
            // neighbour fails here, and the message names both numbers.
            bool mine = other == c.n;
            EXPECT_EQ(s.IsPoint(other).Value(), mine) << c.n << " / " << other;
            EXPECT_EQ(s.OnCakeCream(other).Value(), mine) << c.n << " / " << other;
            EXPECT_EQ(s.CupCakeSkinName(other).Value(), mine ? "cupcake_red" : "") << c.n << " / " << other;
            EXPECT_EQ(s.CupCakeCreamSkinName(other).Value(), mine ? "cream_pink" : "") << c.n << " / " << other;
        }
    }
}

TEST(CakePutSystem, FlagsAndSkinsStoreTheirArgumentEachTime) {
    CakePutSystem s;
    s.CheckPoint(2, true);
    // False after true shows that the flag is overwritten and does not latch.
    s.CheckPoint(2, false);
    EXPECT_FALSE(s.IsPoint(2).Value());
    s.SetCupcakeSkinName(3, "cupcake_blue");
    s.SetCupcakeSkinName(3, "cupcake_purple");
    EXPECT_EQ(s.CupCakeSkinName(3).Value(), "cupcake_purple");
    s.SetCupcakeCreamSkinName(3, "cream_yellow");
    EXPECT_EQ(s.CupCakeSkinName(3).Value(), "cupcake_purple");  // form and cream are kept apart
}

TEST(CakePutSystem, CheckCupcakeAddsAndResetCountClearsOnlyTheCount) {
    CakePutSystem s;
    // The argument is an amount and not a cupcake number: 1 + 1 + 2 gives 4.
    s.CheckCupcake(1);
    s.CheckCupcake(1);
    s.CheckCupcake(2);
    EXPECT_EQ(s.CountCupcake().Value(), 4);
    // The other state is filled in before the reset, so that a reset clearing more than the count
    // would be noticed.
    s.AddCountTutorial(1);
    s.CheckPoint(1, true);
    s.SetCupcakeSkinName(1, "cupcake_red");
    s.ResetCount();
    EXPECT_EQ(s.CountCupcake().Value(), 0);
    EXPECT_EQ(s.CountTutorial().Value(), 1);
    EXPECT_TRUE(s.IsPoint(1).Value());
    EXPECT_EQ(s.CupCakeSkinName(1).Value(), "cupcake_red");
    // Counting starts from 0 again, not from the earlier 4.
    s.CheckCupcake(1);
    EXPECT_EQ(s.CountCupcake().Value(), 1);
}

TEST(CakePutSystem, AddCountTutorialStoresRatherThanAdds) {
    CakePutSystem s;
    s.AddCountTutorial(1);
    // Adding would give 2 here, and the 0 below would then leave it unchanged.
    s.AddCountTutorial(1);
    EXPECT_EQ(s.CountTutorial().Value(), 1);
    s.AddCountTutorial(0);
    EXPECT_EQ(s.CountTutorial().Value(), 0);
}

TEST(CakePutSystem, ReadersHearChanges) {
    CakePutSystem s;
    int heard = 0;
    // The callback writes to heard by reference, so heard is declared first and outlives the
    // subscription.
    auto sub = s.CountCupcake().Subscribe([&](int v) { heard = v; });
    s.CheckCupcake(3);
    EXPECT_EQ(heard, 3);
}

TEST(CakePutSystem, ACupcakeNumberOutsideOneToFourIsRefused) {
    CakePutSystem s;
    // 0 and 5 lie just outside the two ends, and -1 covers a negative number. Setters and readers
    // must both refuse them.
    for (int n : {0, 5, -1}) {
        EXPECT_THROW(s.CheckPoint(n, true), std::out_of_range) << n;
        EXPECT_THROW(s.SetCupcakeSkinName(n, "cupcake_red"), std::out_of_range) << n;
        // The result is discarded on purpose, as only the throw matters.
        EXPECT_THROW((void)s.IsPoint(n), std::out_of_range) << n;
        EXPECT_THROW((void)s.CupCakeCreamSkinName(n), std::out_of_range) << n;
    }
}

}  // namespace
