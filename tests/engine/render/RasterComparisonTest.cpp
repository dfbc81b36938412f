// The same scenes through SDL's software renderer and through our own rasterizer: the
// pictures must agree except for single pixels along edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderContext.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The canvas is 2560 × 1440 units, so 640 / 2560 = 0.25 and the point (1280, 720) is the middle of
// the picture.
constexpr int kW = 640, kH = 360;  // canvas scale 0.25

// Asymmetric on purpose: a flipped or turned picture shows.
constexpr const char* kPictureSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)"
    R"(<rect width="100" height="100" fill="#e03020"/>)"
    R"(<rect x="100" width="100" height="50" fill="#30c040"/>)"
    R"(<circle cx="150" cy="75" r="22" fill="#2050e0" fill-opacity="0.6"/>)"
    R"(<rect x="20" y="20" width="20" height="60" fill="#ffffff"/></svg>)";

// A copy of the finished pixels, which stays usable after the target that produced them is gone.
struct Picture {
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, top row first
    std::uint32_t At(int x, int y) const {
        // Clamping lets the neighbour search run over the border: beyond the edge, the border
        // pixel is read again.
        x = std::clamp(x, 0, kW - 1), y = std::clamp(y, 0, kH - 1);
        return pixels[size_t(y) * kW + size_t(x)];
    }
};

int Channel(std::uint32_t p, int shift) { return int((p >> shift) & 255); }
// The largest difference among blue, green and red; alpha is left out. For 0xFF102030 and
// 0xFF104035 the differences are 5, 32 and 0, so the result is 32.
int Distance(std::uint32_t p, std::uint32_t q) {
    int d = 0;
    for (int s : {0, 8, 16}) d = std::max(d, std::abs(Channel(p, s) - Channel(q, s)));
    return d;
}

// Holds one canvas that is drawn twice, once by each rasterizer. A test fills it through AddImage
// or the root node and then calls ExpectAlike.
class RasterComparison : public ::testing::Test {
public:
    void SetUp() override {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is registered.
        std::ofstream(dir_ / "picture.svg") << kPictureSvg;
        Resources::SetSpriteFile("cmp/picture", (dir_ / "picture.svg").string());
        canvas_ = std::make_unique<Canvas>();
        canvas_->SetScreenSize(kW, kH);
    }
    void TearDown() override {
        Resources::SetSpriteFile("cmp/picture", "");
    }

    Image* AddImage(Vec2 at, Vec2 size, Vec3 euler, Color color, std::string sprite = "cmp/picture") {
        NodePtr n = Node::Create("img");
        // Anchoring to the lower-left corner makes the position count from there, in canvas units,
        // with the node's own centre as the usual reference point.
        n->anchorMin = n->anchorMax = {0, 0};
        n->anchoredPosition = at;
        n->sizeDelta = size;
        n->localEulerAngles = euler;
        auto* img = n->AddComponent<Image>();
        img->sprite = std::move(sprite);
        img->color = color;
        canvas_->Root().AddChild(n);
        return img;
    }

    // Renders the current canvas into a fresh target and copies the pixels out. The canvas itself
    // stays as it is, so a second call with the other rasterizer sees the same scene.
    Picture Draw(SoftwareRasterizer which, const std::string& name = "") {
        OffscreenTarget target(kW, kH);
        EXPECT_TRUE(target.Ok()) << target.Error();
        SdlRenderContext ctx(target.Renderer(), *canvas_, which);
        // If the context quietly chose the other rasterizer, the test would compare a picture with
        // itself and pass for nothing.
        EXPECT_EQ(ctx.DrawsInOwnRasterizer(), which == SoftwareRasterizer::Own);
        ctx.BeginFrame({0.98f, 0.93f, 0.84f, 1});
        DrawTree(canvas_->Root(), ctx);
        ctx.EndFrame();
        // The frame must be ended and the target flushed before its pixels are read.
        target.Flush();
        // Pictures are written out only when the variable is set and the call has a name; the
        // suffix keeps the two rasterizers' files apart.
        if (const char* dir = std::getenv("LD_RASTER_SHOT_DIR"); dir && !name.empty()) {
            std::string error;
            ctx.SaveScreenshot(std::string(dir) + "/" + name + (which == SoftwareRasterizer::Own ? "_own" : "_sdl") + ".png",
                               error);
        }
        Picture p;
        p.pixels.resize(size_t(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) p.pixels[size_t(y) * kW + size_t(x)] = target.PixelAt(x, y);
        return p;
    }

    // Mean difference per channel, and pixels far off that no neighbour of the other
    // picture explains (an edge shifted by a pixel is fine, a wrong picture is not).
    void ExpectAlike(const char* what, int allowedOff = 2) {
        Picture sdl = Draw(SoftwareRasterizer::Sdl, what), own = Draw(SoftwareRasterizer::Own, what);
        double sum[3] = {0, 0, 0};
        int unexplained = 0, changed = 0;
        // The corner pixel serves as reference for whether anything was drawn. Where a picture
        // covers the corner, as in the huge scene, its other colours still count as changes.
        const std::uint32_t background = sdl.At(0, 0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                std::uint32_t a = sdl.At(x, y), b = own.At(x, y);
                changed += a != background;
                // Every difference goes into the mean, including the small ones that the next
                // check lets pass.
                for (int c = 0; c < 3; ++c) sum[c] += std::abs(Channel(a, 8 * c) - Channel(b, 8 * c));
                if (Distance(a, b) <= 40) continue;
                // Sampling a texel apart, or a soft picture edge hit where the other rasterizer
                // missed it, gives colours between the neighbours'.
                bool explained = true;
                for (int c = 0; c < 3; ++c) {
                    // The limits start inside out, so the first neighbour sets both.
                    int lo = 255, hi = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            // The range comes from the SDL picture's 3 × 3 block, centre included,
                            // and our own pixel is then held against it.
                            int v = Channel(sdl.At(x + dx, y + dy), 8 * c);
                            lo = std::min(lo, v), hi = std::max(hi, v);
                        }
                    int v = Channel(b, 8 * c);
                    // All three channels have to fit. If the neighbours' red runs from 48 to 224,
                    // our own red may lie between 24 and 248.
                    explained = explained && v >= lo - 24 && v <= hi + 24;
                }
                unexplained += !explained;
            }
        // Dividing by 640 × 360 = 230400 turns the sums into a mean per pixel.
        for (double& s : sum) s /= double(kW) * kH;
        SCOPED_TRACE(what);
        EXPECT_GT(changed, 0) << "the scene drew nothing";
        // This catches a slight shift of colour over the whole picture, which would never pass the
        // limit of 40 at any single pixel.
        for (double s : sum) EXPECT_LT(s, 3.0);
        EXPECT_LE(unexplained, allowedOff);
    }

    testsupport::TempDir dir_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace

TEST_F(RasterComparison, ScenesLookTheSameInBothRasterizers) {
    const Color white = Color::White();
    struct Scene {
        const char* name;
        std::function<void(RasterComparison&)> build;
        int allowedOff = 2;  // pixels far off that no neighbour explains
    } scenes[] = {
        {"axis_aligned", [&](RasterComparison& t) { t.AddImage({1280, 720}, {800, 400}, {}, white); }},
        {"rotated", [&](RasterComparison& t) { t.AddImage({1280, 720}, {900, 450}, {0, 0, 33}, white); }},
        {"edge_on",
         [&](RasterComparison& t) {
             // The first two angles tilt the picture out of the screen plane, and the third turns
             // it within the plane.
             t.AddImage({800, 720}, {800, 400}, {0, 60, 10}, white);
             t.AddImage({1900, 720}, {800, 400}, {55, 0, -20}, white);
         }},
        {"tint_alpha", [&](RasterComparison& t) { t.AddImage({1280, 720}, {900, 450}, {0, 0, -12}, {1, 0.6f, 0.3f, 0.55f}); }},
        {"overlapping_translucent",
         [&](RasterComparison& t) {
             // Each layer blends over the result of the ones before, so a rounding error in one
             // blend carries on into the next.
             t.AddImage({1100, 650}, {800, 400}, {0, 0, 20}, {1, 1, 1, 0.5f});
             t.AddImage({1400, 780}, {800, 400}, {0, 0, -25}, {0.5f, 0.8f, 1, 0.6f});
             t.AddImage({1250, 700}, {600, 600}, {}, {0.2f, 0.9f, 0.3f, 0.4f}, "");  // a solid rect
         }},
        {"text",
         [&](RasterComparison& t) {
             NodePtr n = Node::Create("text");
             n->anchorMin = n->anchorMax = {0, 0};
             n->anchoredPosition = {1280, 720};
             n->sizeDelta = {2200, 400};
             n->localEulerAngles = {0, 0, 6};
             auto* text = n->AddComponent<Text>();
             text->text = "Little Dishes";
             // At scale 0.25, 220 units are 55 pixels and the outline of 14 is 3.5 pixels.
             text->style.size = 220;
             text->style.color = {1, 0.85f, 0.2f, 0.9f};
             text->style.outlineColor = {0.3f, 0.1f, 0, 1};
             text->style.outlineWidth = 14;
             t.canvas_->Root().AddChild(n);
         }},
        {"partly_off_screen",
         [&](RasterComparison& t) {
             // Centred at x = 100 and 900 wide, this picture reaches far past the left edge, and
             // the next one leaves at the opposite corner.
             t.AddImage({100, 80}, {900, 450}, {0, 0, 15}, white);
             t.AddImage({2500, 1400}, {700, 700}, {0, 0, -40}, {1, 1, 1, 0.8f});
         }},
        {"tiny",
         [&](RasterComparison& t) {
             // Sizes grow from 8 × 4 units, which is 2 × 1 pixels, to 50 × 25 units, or 12.5 ×
             // 6.25 pixels, each turned 20° further than the last.
             for (int i = 0; i < 8; ++i) t.AddImage({300.0f + 250 * i, 720}, {8.0f + 6 * i, 4.0f + 3 * i}, {0, 0, 20.0f * i}, white);
         },
         4},  // a few pixels wide: which texel lands where differs more often
        {"huge", [&](RasterComparison& t) { t.AddImage({1280, 720}, {9000, 4500}, {0, 0, 20}, {1, 1, 1, 0.9f}); }},
    };
    for (const Scene& s : scenes) {
        s.build(*this);
        ExpectAlike(s.name, s.allowedOff);
        TearDown();
        // A new canvas replaces the old one, so that scenes do not pile up on each other.
        SetUp();
    }
}

// Skeletons and particles hand in triangle lists, with per-vertex colours.
TEST_F(RasterComparison, TriangleListsMatchToo) {
    struct Mesh : Component {
        void Draw(RenderContext& ctx) const override {
            std::vector<Vertex> v = {
                {{400, 300}, {1, 0.2f, 0.2f, 1}, {0, 1}},  {{600, 1100}, {0.2f, 1, 0.2f, 0.7f}, {0, 0}},
                {{1400, 1000}, {0.2f, 0.2f, 1, 1}, {1, 0}}, {{1200, 200}, {1, 1, 1, 0.5f}, {1, 1}},
            };
            // The indices split the quad into two triangles that share the edge from 0 to 2;
            // blending that edge twice or leaving a gap would show.
            ctx.DrawTriangles("cmp/picture", v, {0, 1, 2, 0, 2, 3});
            for (Vertex& p : v) p.position = p.position + Vec2{1000, 150};
            // Without indices the vertices are taken in threes, so the first three form the
            // triangle and the fourth is left over.
            ctx.DrawTriangles("", v, {});  // untextured, plain list: one triangle
        }
    };
    NodePtr n = Node::Create("mesh");
    n->AddComponent<Mesh>();
    canvas_->Root().AddChild(n);
    ExpectAlike("triangles");
}

// A screenshot is the frame as drawn: read back as a picture and laid over the whole screen
// at its own size, it gives the same pixels.
TEST_F(RasterComparison, ScreenshotHoldsTheDrawnFrame) {
    AddImage({1280, 720}, {800, 400}, {0, 0, 10}, {1, 1, 1, 0.7f});
    OffscreenTarget target(kW, kH);
    ASSERT_TRUE(target.Ok());
    SdlRenderContext ctx(target.Renderer(), *canvas_, SoftwareRasterizer::Own);
    ctx.BeginFrame({0.2f, 0.4f, 0.6f, 1});
    DrawTree(canvas_->Root(), ctx);
    std::string error;
    std::string path = (dir_ / "shot.png").string();
    // Saved while the frame is still open, with no EndFrame before it; the file must nevertheless
    // match the target's pixels read below.
    ASSERT_TRUE(ctx.SaveScreenshot(path, error)) << error;
    target.Flush();

    Resources::SetSpriteFile("cmp/shot", path);
    OffscreenTarget again(kW, kH);
    SdlRenderContext replay(again.Renderer(), *canvas_, SoftwareRasterizer::Own);
    replay.BeginFrame({0, 0, 0, 1});
    // The corners run from lower left over upper left and upper right to lower right. This quad
    // covers the whole canvas, so each pixel of the shot lands on one screen pixel.
    Vec2 screen[4] = {{0, 0}, {0, 1440}, {2560, 1440}, {2560, 0}};
    replay.DrawSprite("cmp/shot", screen, Color::White());
    replay.EndFrame();
    again.Flush();
    Resources::SetSpriteFile("cmp/shot", "");
    // Every third pixel in both directions is compared, 214 × 120 in all, and here no tolerance is
    // allowed.
    int differing = 0;
    for (int y = 0; y < kH; y += 3)
        for (int x = 0; x < kW; x += 3) differing += target.PixelAt(x, y) != again.PixelAt(x, y);
    EXPECT_EQ(differing, 0);

    // A bad path fails and says so.
    EXPECT_FALSE(ctx.SaveScreenshot((dir_ / "no/such/dir/x.png").string(), error));
    // Only part of the message is matched, which leaves the rest of its wording free.
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}
