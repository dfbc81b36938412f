// Screen geometry the loop relies on, and how platform fingers become game fingers.
#include <gtest/gtest.h>

#include "engine/app/FingerIds.h"
#include "engine/ui/Canvas.h"

using namespace engine;

TEST(CanvasScale, DesignAreaFitsAndScreenPointsMapBothWays) {
    struct Case {
        int w, h;
        float scale;
        Vec2 canvasSize;
    } cases[] = {
        {1920, 1080, 0.75f, {2560, 1440}},   // 16:9: the design area exactly
        {2048, 1536, 0.8f, {2560, 1920}},    // 4:3 tablet: taller than the design area
        {2340, 1080, 0.75f, {3120, 1440}},   // 19.5:9 phone: wider
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.SetScreenSize(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.Size().x, c.canvasSize.x, 0.01f);
        EXPECT_NEAR(canvas.Size().y, c.canvasSize.y, 0.01f);
        // The top-right pixel is the far corner of the canvas.
        Vec2 corner = canvas.ScreenToWorld({float(c.w), float(c.h)});
        EXPECT_NEAR(corner.x, c.canvasSize.x, 0.01f);
        EXPECT_NEAR(corner.y, c.canvasSize.y, 0.01f);
        Vec2 p{123.5f, 456.25f};
        Vec2 back = canvas.WorldToScreen(canvas.ScreenToWorld(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        // The root spans the whole screen, so centre-anchored content is centred.
        EXPECT_NEAR(canvas.Root().RectSize().x, c.canvasSize.x, 0.01f);
    }
}

TEST(FingerIds, LowestFreeIdAndMouseKeepsZero) {
    FingerIds ids;
    EXPECT_EQ(ids.Down(9001, false), 0);
    EXPECT_EQ(ids.Down(42, false), 1);
    EXPECT_EQ(ids.Down(9001, false), 0);  // repeated down keeps the id
    EXPECT_EQ(ids.Find(42), 1);
    EXPECT_EQ(ids.Up(9001), 0);
    EXPECT_EQ(ids.Find(9001), -1);
    EXPECT_EQ(ids.Up(9001), -1);          // a second lift is unknown
    EXPECT_EQ(ids.Down(7, true), 2);      // 0 is the held mouse, 1 is taken
    EXPECT_EQ(ids.Up(42), 1);
    EXPECT_EQ(ids.Down(8, false), 0);     // the mouse is up again: 0 is free
    EXPECT_EQ(ids.Find(12345), -1);       // moves of a finger whose down was never seen
}
