// Pictures of the bun, oven, cut and finish steps of the burger, the hot dog and the cake at
// a phone, a wide phone and a tablet shape, for a person to look at: written only when
// LD_BUNOVEN_SHOT_DIR names a directory, otherwise skipped.
#include <cstdlib>

#include <gtest/gtest.h>

#include "BunOvenWorld.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderContext.h"

namespace bunoventest {
namespace {

// Drives the bun, oven, cut and finish steps with scripted touches and saves a numbered PNG at
// chosen moments. Each test skips unless the output directory is set, then runs over the three
// screen shapes, with a fresh World and Photographer for each run. A run is one continuous
// session, so a picture depends on all the taps and waits before it, and changing one wait shifts
// what later pictures catch. The only expectation made here is that each picture saves.
struct Shape {
    int w, h;
};
const Shape kShapes[] = {{1920, 1080}, {2400, 1080}, {2048, 1536}};

// Holds the world by reference, so the world must outlive it. One offscreen target, as large as
// the shape, serves every shot of a run.
class Photographer {
public:
    Photographer(World& w, std::string dir, Shape s)
        : w_(w), dir_(std::move(dir)), suffix_("_" + std::to_string(s.w) + "x" + std::to_string(s.h)), target_(s.w, s.h) {}
    // Draws the node tree as it stands and does not advance time, so callers wait for the wanted
    // moment first. A name of "Burger_1_bun_start" at 1920 by 1080 gives
    // "Burger_1_bun_start_1920x1080.png" in the directory.
    void Shot(const std::string& name) {
        engine::SdlRenderContext context(target_.Renderer(), w_.canvas);
        context.BeginFrame(engine::Color{0, 0, 0, 1});
        engine::DrawTree(w_.canvas.Root(), context);
        context.EndFrame();
        std::string error;
        // An EXPECT, not an ASSERT: a failed save is reported and the session goes on to the
        // remaining pictures.
        EXPECT_TRUE(context.SaveScreenshot(dir_ + "/" + name + suffix_ + ".png", error)) << error;
    }

private:
    World& w_;
    std::string dir_, suffix_;
    engine::OffscreenTarget target_;
};

// Null when the variable is unset. The tests check this before calling the helpers, because
// building the photographer's std::string from null would be undefined.
const char* ShotDir() { return std::getenv("LD_BUNOVEN_SHOT_DIR"); }

void BunAndOven(const BunGame& g, const OvenGame& o, Shape s) {
    World w(g.scene);
    w.canvas.SetScreenSize(s.w, s.h);
    Photographer p(w, ShotDir(), s);
    std::string prefix = std::string(g.scene) + "_";
    w.Open(g.bunWindow);
    w.Wait(0.3f);
    p.Shot(prefix + "1_bun_start");
    for (int i = 0; i < 3; ++i) {
        w.Tap(std::string(g.bunWindow) + "/btnDough");
        // The first two taps wait out their stage, since a tap during a stage is ignored. The
        // third waits only 0.12 s, so the next picture catches the dough in mid-squash.
        w.Wait(i == 2 ? 0.12f : 1.0f);
    }
    p.Shot(prefix + "2_bun_squash");
    w.Wait(1.0f);
    p.Shot(prefix + "3_bun_stage3");
    w.Tap(std::string(g.bunWindow) + "/btnTutorial");
    w.Wait(0.6f);
    p.Shot(prefix + "4_bun_hint");
    w.Tap(std::string(g.bunWindow) + "/btnCloseTutorial");
    // Taps four and five. The fifth stage ends by opening the oven, so the oven row passed in must
    // belong to the same scene as the bun row.
    for (int i = 0; i < 2; ++i) {
        w.Tap(std::string(g.bunWindow) + "/btnDough");
        w.Wait(1.0f);
    }
    w.Wait(0.3f);
    p.Shot(prefix + "5_oven_start");
    std::string ov = o.window;
    w.Down(ov + "/" + o.tray);
    w.MoveBy({0, 14});
    w.MoveTo(w.ScreenOf(ov + "/ovenZone"), 0.4f);
    // Taken before the release, while the tray is still held over the oven.
    p.Shot(prefix + "6_oven_carry");
    w.Up();
    w.Wait(0.6f);
    engine::Node& door = w.Find(ov + "/doorSlider");
    // RectSize is in canvas units; the scale factor turns it into the screen units that the touch
    // moves use.
    float height = door.RectSize().y * w.canvas.ScaleFactor();
    w.Down(w.ScreenOf(ov + "/doorHandle"));
    w.MoveBy({0, 14});
    // The door's screen point is its middle, so a tenth of the height above it is about 0.6 of the
    // way up: with a height of 500, 50 above the middle is 300 above the bottom.
    w.MoveTo(w.ScreenOf(door) + engine::Vec2{0, height * 0.1f}, 0.3f);
    p.Shot(prefix + "7_oven_door_half");
    // A full height above the middle is half a height past the top edge, so the slider reaches its
    // end and the door shuts.
    w.MoveTo(w.ScreenOf(door) + engine::Vec2{0, height}, 0.3f);
    w.Up();
    w.Wait(0.35f);
    p.Shot(prefix + "8_oven_shut");
    w.Tap(ov + "/btnOvenClick");
    w.Wait(2.5f);
    p.Shot(prefix + "9_oven_baking");
    w.WaitShown(ov + "/btnOvenReady", 8);
    w.Wait(0.2f);
    p.Shot(prefix + "10_oven_ready");
    // The ready button is left unpressed on purpose: that is what lets the food burn.
    w.Wait(6.5f);
    p.Shot(prefix + "11_oven_burnt");
    // The try-again window comes up only after the door has opened again, hence a wait for it and
    // not a fixed pause.
    w.WaitShown(ov + "/windowRefresh", 6);
    p.Shot(prefix + "12_oven_try_again");
    w.Tap(ov + "/btnRefresh");
    w.Wait(0.7f);
    p.Shot(prefix + "13_loading_refresh");
    // The loading overlay has to be gone before a tap can reach the hint button.
    w.Wait(1.2f);
    w.Tap(ov + "/btnTutorial");
    w.Wait(1.0f);
    p.Shot(prefix + "14_oven_hint");
}

TEST(BunOvenShots, BurgerAndHotdogBunAndOven) {
    if (!ShotDir()) GTEST_SKIP() << "set LD_BUNOVEN_SHOT_DIR to write the pictures";
    for (Shape s : kShapes) {
        // Oven rows are picked by position: 1 is the burger and 2 the hot dog. Reordering
        // kOvenGames would pair a bun with another scene's oven.
        BunAndOven(kBurger, kOvenGames[1], s);
        BunAndOven(kHotdog, kOvenGames[2], s);
    }
}

void CutAndFinish(const BunGame& g, Shape s) {
    World w(g.scene);
    w.canvas.SetScreenSize(s.w, s.h);
    Photographer p(w, ShotDir(), s);
    std::string prefix = std::string(g.scene) + "_";
    std::string cut = g.cutWindow;
    w.Open(cut);
    w.Wait(0.3f);
    p.Shot(prefix + "15_cut_start");
    w.Tap(cut + "/btnTutorial");
    w.Wait(1.0f);
    p.Shot(prefix + "16_cut_hint");
    w.Tap(cut + "/btnCloseTutorial");
    w.Down(w.ScreenOf(cut + "/sliceImg") - engine::Vec2{200, 0});
    // Eight moves of 25 cover the 200 units back to the slice image's point, with the finger still
    // down for the next picture.
    for (int i = 0; i < 8; ++i) w.MoveBy({25, 0});
    w.Wait(0.2f);
    p.Shot(prefix + "17_cut_lifting");
    w.Up();
    w.Wait(0.35f);
    p.Shot(prefix + "18_cut_open");
    // The opened bun stands in for the finished dish, put under the point as the step before does.
    engine::Node& dish = w.Find(cut + "/bun");
    w.Open(g.finishWindow);
    dish.localScale = {0.5f, 0.5f, 0.5f};
    dish.SetParent(&w.Find(std::string(g.finishWindow) + "/point"));
    // Comes after the change of parent because a local position is measured from the parent: zero
    // now means exactly on the point.
    dish.SetLocalPosition({0, 0});
    w.Wait(1.0f);
    p.Shot(prefix + "19_finish");
    w.Wait(3.5f);
    p.Shot(prefix + "20_finish_window");
}

TEST(BunOvenShots, BurgerAndHotdogCutAndFinish) {
    if (!ShotDir()) GTEST_SKIP() << "set LD_BUNOVEN_SHOT_DIR to write the pictures";
    for (Shape s : kShapes)
        for (const BunGame& g : kBunGames) CutAndFinish(g, s);
}

TEST(BunOvenShots, CakeOven) {
    if (!ShotDir()) GTEST_SKIP() << "set LD_BUNOVEN_SHOT_DIR to write the pictures";
    // Row 0 is the cake. It has no row in kBunGames, so its oven is opened directly and not
    // reached through the dough taps.
    const OvenGame& o = kOvenGames[0];
    for (Shape s : kShapes) {
        World w(o.scene);
        w.canvas.SetScreenSize(s.w, s.h);
        Photographer p(w, ShotDir(), s);
        w.Open(o.window);
        w.Wait(0.3f);
        p.Shot("Cake_1_oven_start");
        std::string ov = o.window;
        w.Down(ov + "/" + o.tray);
        w.MoveBy({0, 14});
        w.MoveTo(w.ScreenOf(ov + "/ovenZone"), 0.4f);
        w.Up();
        w.Wait(0.6f);
        engine::Node& door = w.Find(ov + "/doorSlider");
        w.Down(w.ScreenOf(ov + "/doorHandle"));
        w.MoveBy({0, 14});
        w.MoveTo(w.ScreenOf(door) + engine::Vec2{0, door.RectSize().y * w.canvas.ScaleFactor()}, 0.3f);
        w.Up();
        w.Tap(ov + "/btnOvenClick");
        w.WaitShown(ov + "/btnOvenReady", 8);
        w.Wait(0.2f);
        p.Shot("Cake_2_oven_ready");
        w.Wait(6.5f);
        p.Shot("Cake_3_oven_burnt");
    }
}

}  // namespace
}  // namespace bunoventest
