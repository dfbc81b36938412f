// Our software rasterizer on its own: fill rule, sampling, clipping, bad input and thread
// independence. Pixels are premultiplied 0xAARRGGBB.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/render/SoftwareRaster.h"

using namespace engine;

namespace {

// Texture coordinates run from 0 to 1 across the picture, and the defaults suit triangles without
// one.
RasterVertex V(float x, float y, float u = 0, float v = 0, Color c = Color::White()) { return {x, y, u, v, c}; }

// Splits the rectangle along the diagonal from its lower left to its upper right corner. Both
// triangles use the same two vertices there, so the shared edge is exactly equal. Rows count
// downwards, so y0 is the top and gets v = 0.
void Quad(SoftwareRaster& r, const RasterImage* img, float x0, float y0, float x1, float y1, Color c) {
    RasterVertex a = V(x0, y1, 0, 1, c), b = V(x0, y0, 0, 0, c), d = V(x1, y0, 1, 0, c), e = V(x1, y1, 1, 1, c);
    r.Triangle(img, a, b, d);
    r.Triangle(img, a, d, e);
}

// Rows follow each other without padding, so the width is also the stride. The position is not
// checked and must lie inside the raster.
std::uint32_t At(const SoftwareRaster& r, int x, int y) { return r.Pixels()[size_t(y) * size_t(r.Width()) + size_t(x)]; }

}  // namespace

// Half-transparent quads tiling an area at fractional positions, each split along its
// diagonal: every covered pixel must be blended exactly once, with no gaps between tiles.
TEST(SoftwareRaster, TilesAndDiagonalsBlendEveryPixelExactlyOnce) {
    SoftwareRaster r(1);
    r.Resize(64, 64);
    r.Clear({0, 0, 0, 1});
    // Some edges meet pixel centres exactly: 17.5 runs through the centre of column 17, which must
    // go to one of the two neighbouring tiles and not to both. The first tile's diagonal is x + y
    // = 14, through centres such as (6.5, 7.5).
    const float edges[] = {3.3f, 10.7f, 17.5f, 25.0f, 31.2f, 40.9f, 52.6f};
    for (int i = 0; i + 1 < 7; ++i)
        for (int j = 0; j + 1 < 7; ++j) Quad(r, nullptr, edges[i], edges[j], edges[i + 1], edges[j + 1], {1, 1, 1, 0.5f});
    r.Flush();
    std::uint32_t once = At(r, 20, 20);
    // Half of white over black is about 128. A pixel blended twice would reach about 191, and one
    // in a gap would stay at 0.
    EXPECT_NEAR(int((once >> 16) & 255), 128, 1);
    for (int y = 4; y < 52; ++y)
        for (int x = 4; x < 52; ++x) ASSERT_EQ(At(r, x, y), once) << x << "," << y;
    // The centre of column 2 is at 2.5, left of the first edge at 3.3. Likewise row 53 has its
    // centre at 53.5, beyond the last edge at 52.6.
    EXPECT_EQ(At(r, 2, 20), 0xFF000000u);   // left of the tiles
    EXPECT_EQ(At(r, 20, 53), 0xFF000000u);  // below them
}

// A picture drawn at its own size lands texel for pixel, the right way up, whatever the
// winding of the triangles.
TEST(SoftwareRaster, PictureAtItsOwnSizeIsCopiedTexelForPixel) {
    std::vector<std::uint32_t> tex(4 * 3);
    // Every texel gets its own blue, from 0 to 220, so a flipped, shifted or filtered picture
    // cannot pass.
    for (size_t i = 0; i < tex.size(); ++i) tex[i] = 0xFF000000u | std::uint32_t(i * 20);
    RasterImage img{tex.data(), 4, 3, 4};
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        SoftwareRaster r(1);
        r.Resize(10, 10);
        r.Clear({0, 0, 0, 0});
        // Four by three pixels at (2, 2). The first pixel centre, 2.5, gives u = 0.5 / 4 = 0.125,
        // which is 0.5 texels, the exact middle of texel 0.
        RasterVertex a = V(2, 5, 0, 1), b = V(2, 2, 0, 0), c = V(6, 2, 1, 0), d = V(6, 5, 1, 1);
        if (reversed) {
            r.Triangle(&img, a, c, b);
            r.Triangle(&img, a, d, c);
        } else {
            r.Triangle(&img, a, b, c);
            r.Triangle(&img, a, c, d);
        }
        r.Flush();
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ(At(r, 2 + x, 2 + y), tex[size_t(y * 4 + x)]) << x << "," << y;
        // The pixels just left of, right of and below the picture stay clear, so no edge reaches
        // one too far.
        EXPECT_EQ(At(r, 1, 2), 0u);
        EXPECT_EQ(At(r, 6, 2), 0u);
        EXPECT_EQ(At(r, 2, 5), 0u);
    }
}

TEST(SoftwareRaster, TintAndAlphaMultiplyPremultipliedTexels) {
    std::uint32_t white = 0xFFFFFFFFu, halfRed = 0x80800000u;  // opaque white, red at alpha 0.5
    // The tint's alpha scales the colour channels too, as the texels are premultiplied. Blue at
    // 0.25 over red leaves 255 × 0.75 = 191 red and adds 64 blue; the half red texel over blue
    // keeps 127 of it.
    struct Case {
        std::uint32_t texel;
        Color tint;
        std::uint32_t over;  // what lies underneath
        int a, r, g, b;      // expected
    } cases[] = {
        {white, {1, 1, 1, 1}, 0xFF0000FFu, 255, 255, 255, 255},
        {white, {1, 0.5f, 0, 1}, 0xFF000000u, 255, 255, 128, 0},
        {white, {1, 1, 1, 0.5f}, 0xFF000000u, 255, 128, 128, 128},
        {white, {0, 0, 1, 0.25f}, 0xFFFF0000u, 255, 191, 0, 64},
        {halfRed, {1, 1, 1, 1}, 0xFF0000FFu, 255, 128, 0, 127},
        {halfRed, {1, 1, 1, 0}, 0xFF0000FFu, 255, 0, 0, 255},  // fully faded: untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.texel << " tint " << c.tint.r << "," << c.tint.g << ","
                                        << c.tint.b << "," << c.tint.a);
        SoftwareRaster r(1);
        r.Resize(4, 4);
        std::uint32_t over = c.over;
        // Clear takes channels from 0 to 1, so the bytes are divided by 255.
        Color under{float((over >> 16) & 255) / 255, float((over >> 8) & 255) / 255, float(over & 255) / 255, 1};
        r.Clear(under);
        // With a single texel the sampling position has no influence, and only the colour
        // arithmetic is tested.
        RasterImage img{&c.texel, 1, 1, 1};
        Quad(r, &img, 0, 0, 4, 4, c.tint);
        r.Flush();
        std::uint32_t p = At(r, 1, 1);
        EXPECT_NEAR(int(p >> 24), c.a, 1);
        EXPECT_NEAR(int((p >> 16) & 255), c.r, 1);
        EXPECT_NEAR(int((p >> 8) & 255), c.g, 1);
        EXPECT_NEAR(int(p & 255), c.b, 1);
    }
}

// Vertex colours that differ are interpolated, and stay within premultiplied bounds.
TEST(SoftwareRaster, VertexColoursBlendAcrossTheTriangle) {
    SoftwareRaster r(1);
    // The odd width puts the centre of column 50 at 50.5 / 101, exactly halfway, where red and
    // blue are both 127.5. Column 0 is at 0.5 / 101 and still has a red of about 254.
    r.Resize(101, 4);
    r.Clear({0, 0, 0, 1});
    Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    r.Triangle(nullptr, V(0, 0, 0, 0, red), V(101, 0, 0, 0, blue), V(101, 4, 0, 0, blue));
    r.Triangle(nullptr, V(0, 0, 0, 0, red), V(101, 4, 0, 0, blue), V(0, 4, 0, 0, red));
    r.Flush();
    std::uint32_t left = At(r, 0, 2), mid = At(r, 50, 2), right = At(r, 100, 2);
    EXPECT_GT((left >> 16) & 255, 250u);
    EXPECT_GT(right & 255, 250u);
    EXPECT_NEAR(int((mid >> 16) & 255), 128, 3);
    EXPECT_NEAR(int(mid & 255), 128, 3);
}

// Geometry far outside the screen, degenerate or not even finite.
TEST(SoftwareRaster, ClipsHugeGeometryAndIgnoresBrokenTriangles) {
    const float nan = std::nanf("");
    // The partly hidden triangle has its long side on x + y = 150, while the far corner of the
    // screen adds up to only 64 + 48 = 112, so every pixel is inside.
    struct Case {
        const char* what;
        RasterVertex a, b, c;
        bool coversScreen;
    } cases[] = {
        {"huge", V(-1e7f, -1e7f), V(1e7f, -1e7f), V(0, 1e7f), true},
        {"partly off", V(-50, -50), V(200, -50), V(-50, 200), true},
        {"zero area", V(1, 1), V(30, 30), V(60, 60), false},
        {"not finite", V(nan, 1), V(30, 1), V(1, 30), false},
        {"infinite", V(-INFINITY, 0), V(30, 1), V(1, 30), false},
        {"off screen", V(-100, -100), V(-50, -100), V(-100, -50), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoftwareRaster r(2);
        r.Resize(64, 48);
        r.Clear({0, 0, 0, 1});
        r.Triangle(nullptr, c.a, c.b, c.c);
        r.Flush();
        int lit = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) lit += At(r, x, y) == 0xFFFFFFFFu;
        EXPECT_EQ(lit, c.coversScreen ? 64 * 48 : 0);
    }
}

TEST(SoftwareRaster, BadPicturesAndEmptyScreensDrawNothing) {
    std::uint32_t texel = 0xFFFFFFFFu;
    // No pixels, no width, and a pitch of 1 for rows of 2, which would read past the only texel.
    RasterImage none{nullptr, 1, 1, 1}, zero{&texel, 0, 1, 1}, shortPitch{&texel, 2, 1, 1};
    SoftwareRaster r(1);
    r.Resize(8, 8);
    r.Clear({0, 0, 0, 1});
    // A null picture means plain colour, but these pointers are not null. Falling back to plain
    // colour would paint the screen white.
    for (const RasterImage* img : {&none, &zero, &shortPitch}) Quad(r, img, 0, 0, 8, 8, Color::White());
    r.Flush();
    EXPECT_EQ(At(r, 4, 4), 0xFF000000u);

    // Never resized, so it has no pixels, and clearing, drawing and flushing must all cope with
    // that.
    SoftwareRaster empty(1);
    empty.Clear({1, 1, 1, 1});
    Quad(empty, nullptr, 0, 0, 8, 8, Color::White());
    empty.Flush();
    EXPECT_EQ(empty.Width(), 0);
}

// Bands split the rows between threads; the picture must not depend on how many.
TEST(SoftwareRaster, PictureDoesNotDependOnTheThreadCount) {
    std::vector<std::uint32_t> tex(16 * 16);
    for (size_t i = 0; i < tex.size(); ++i) {
        std::uint32_t a = std::uint32_t(i * 7 % 256);
        // No channel exceeds the alpha, as premultiplied texels require. Texel 3 has alpha 21, red
        // 21, green 10 and blue 21.
        tex[i] = a << 24 | (a * (i % 3 == 0)) << 16 | (a / 2) << 8 | (a * (i % 2));
    }
    RasterImage img{tex.data(), 16, 16, 16};
    auto draw = [&](int threads) {
        SoftwareRaster r(threads);
        // 157 rows divide evenly neither by 3 nor by 8, so the bands cannot all be equally high.
        r.Resize(211, 157);
        r.Clear({0.2f, 0.3f, 0.4f, 1});
        // Seeded inside the lambda, so each call draws the same 300 triangles.
        std::mt19937 rng(3);
        // Positions reach beyond all sides of the raster, so clipping takes part as well.
        std::uniform_real_distribution<float> pos(-40, 250), unit(0, 1);
        for (int i = 0; i < 300; ++i) {
            Color c{unit(rng), unit(rng), unit(rng), unit(rng)};
            RasterVertex a = V(pos(rng), pos(rng), unit(rng), unit(rng), c);
            RasterVertex b = V(pos(rng), pos(rng), unit(rng), unit(rng), c);
            // Every third triangle gets a red corner and so has colours to interpolate; in the
            // next line every fourth goes without the picture.
            RasterVertex d = V(pos(rng), pos(rng), unit(rng), unit(rng), i % 3 ? c : Color{1, 0, 0, 1});
            r.Triangle(i % 4 ? &img : nullptr, a, b, d);
        }
        r.Flush();
        return std::vector<std::uint32_t>(r.Pixels(), r.Pixels() + 211 * 157);
    };
    std::vector<std::uint32_t> one = draw(1);
    // The comparison is exact. Translucent triangles overlap, so blending them in another order in
    // any band would show up as well.
    EXPECT_EQ(draw(3), one);
    EXPECT_EQ(draw(8), one);
}
