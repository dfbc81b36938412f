/*
 * Checks the easing curves through Ease::Evaluate, which turns a time from 0 to 1 into progress,
 * and the lookup of curves by name. Rules common to the curves run over one table, while single
 * values and the overshoot of the back curves have tests of their own. The tests share no changing
 * state.
 */
#include <gtest/gtest.h>

#include "engine/motion/Ease.h"

using engine::Ease;

namespace {

// The end point and name checks loop over this table, so a curve left out of it is not covered by
// them.
const Ease::Curve kAll[] = {
    Ease::Linear,   Ease::InSine,  Ease::OutSine,  Ease::InOutSine, Ease::InQuad,    Ease::OutQuad, Ease::InOutQuad,
    Ease::InCubic,  Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
    Ease::InExpo,   Ease::OutExpo, Ease::InOutExpo, Ease::InBack,    Ease::OutBack,  Ease::InOutBack,
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactlyAndClampsOutside) {
    for (Ease e : kAll) {
        SCOPED_TRACE(Ease::Name(e));
        // The ends are compared without tolerance, as tweens rely on them to land exactly on their
        // target.
        EXPECT_EQ(Ease::Evaluate(e, 0), 0.0f);
        EXPECT_EQ(Ease::Evaluate(e, 1), 1.0f);
        EXPECT_EQ(Ease::Evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(Ease::Evaluate(e, 7), 1.0f);
        // Continuous near both ends (no jump into the exact end value).
        EXPECT_NEAR(Ease::Evaluate(e, 1e-4f), 0.0f, 0.01f);
        EXPECT_NEAR(Ease::Evaluate(e, 1 - 1e-4f), 1.0f, 0.01f);
    }
}

TEST(Ease, KnownMidpoints) {
    // The values follow from the powers: OutQuad at 0.5 is 1 - 0.5 squared = 0.75, InOutCubic at
    // 0.25 is 4 * 0.25 cubed = 0.0625, and OutExpo at 0.5 is 1 - 2^-5.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},    {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InOutCubic, 0.5f, 0.5f},  {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutExpo, 0.5f, 1 - 1.0f / 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Ease::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Ease::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, DefaultIsOutQuad) {
    Ease e;
    EXPECT_EQ(e, Ease::OutQuad);
    EXPECT_EQ(Ease::Default, Ease::OutQuad);
}

TEST(Ease, BackCurvesOvershootByTheirParameter) {
    // OutBack passes its target and comes back; InBack first pulls back below the start.
    auto peak = [](float overshoot) {
        // Sampling 1001 points can miss the true top by a little, which is enough for comparing
        // peaks.
        float best = 0;
        for (int i = 0; i <= 1000; ++i) best = std::max(best, Ease::Evaluate(Ease::OutBack, i / 1000.0f, overshoot));
        return best;
    };
    EXPECT_GT(peak(1.2f), 1.0f);
    EXPECT_GT(peak(engine::kDefaultOvershoot), peak(1.2f));
    EXPECT_LT(Ease::Evaluate(Ease::InBack, 0.3f, 1.2f), 0.0f);
    EXPECT_LT(Ease::Evaluate(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(Ease::Evaluate(Ease::InOutBack, 0.9f), 1.0f);
    // Without overshoot the back curves are the cubic ones.
    for (float t : {0.1f, 0.4f, 0.8f}) {
        EXPECT_NEAR(Ease::Evaluate(Ease::OutBack, t, 0), Ease::Evaluate(Ease::OutCubic, t), 1e-5f);
        EXPECT_NEAR(Ease::Evaluate(Ease::InBack, t, 0), Ease::Evaluate(Ease::InCubic, t), 1e-5f);
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (Ease e : kAll) {
        Ease back = Ease::Linear;
        ASSERT_TRUE(Ease::FromName(Ease::Name(e), back)) << Ease::Name(e);
        EXPECT_EQ(back, e);
    }
    // A refused name must leave the output as it was. InBack is not the default curve, so falling
    // back to the default would show too.
    Ease out = Ease::InBack;
    EXPECT_FALSE(Ease::FromName("inoutcubic", out));
    EXPECT_FALSE(Ease::FromName("", out));
    EXPECT_EQ(out, Ease::InBack);
}

}  // namespace
