/*
 * Drawing calls become a list of clipped commands, and Flush replays that list into the pixel
 * buffer. Add snaps a triangle to a subpixel grid and stores three integer edges plus planes for
 * texture and colour; Row later intersects the edges on one row and paints the resulting run.
 * Bands walk the same list front to back and write different rows, so overlapping triangles blend
 * in recording order without locks. Commands are clipped to the size held when they were recorded,
 * which is why a size change discards them.
 */
#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

#include "engine/render/RasterWorkers.h"

namespace engine {
namespace {

constexpr int kSubPixels = 16;  // vertex positions snap to 1/16 pixel
constexpr int kChunkRows = 16;  // rows per band chunk; chunks go round-robin to the bands
// Beyond this a vertex's fixed-point products could overflow; such triangles are split.
constexpr float kMaxCoordinate = float(1 << 21);
constexpr double kFixedOne = 65536.0;
constexpr int kPrefetchRows = 8;

struct Edge {
    // Inside (or on an owned boundary) where a * x + rowBase + rowStep * y >= 0, x and y pixel indices.
    std::int64_t a = 0, rowBase = 0, rowStep = 0;
};

struct Plane {
    // Value at the centre of pixel (x, y) = base + dx * x + dy * y.
    double base = 0, dx = 0, dy = 0;
    double At(int x, int y) const { return base + dx * x + dy * y; }
};

struct Command {
    enum class Kind : std::uint8_t { Clear, Solid, Textured } kind = Kind::Clear;
    bool flat = true;   // one colour over the triangle
    bool white = true;  // flat and opaque white: texels go through untouched
    int ymin = 0, ymax = -1, xmin = 0, xmax = -1;
    Edge edges[3];
    RasterImage image;
    Plane u, v;                 // texel units
    Plane factor[4];            // premultiplied a, r, g, b times 256, when not flat
    // One is 256 rather than 255, so the shift by 8 in Tinted gives a texel back unchanged: 200 *
    // 256 >> 8 = 200.
    std::uint32_t flatFactor[4] = {256, 256, 256, 256};  // a, r, g, b in 0..256
    std::uint32_t colour = 0;   // premultiplied solid colour, or the clear colour
};

// Rounds towards minus infinity, where C++ division truncates towards zero. -5 / 16 truncates to 0
// with remainder -5, so the result is lowered to -1.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

std::uint32_t Factor(float v) { return std::uint32_t(std::lround(Clamp01(v) * 256.0f)); }
std::uint32_t Byte(float v) { return std::uint32_t(std::lround(Clamp01(v) * 255.0f)); }

std::uint32_t Premultiplied(Color c) {
    float a = Clamp01(c.a);
    return Byte(a) << 24 | Byte(c.r * a) << 16 | Byte(c.g * a) << 8 | Byte(c.b * a);
}

// d * k / 255 per channel, rounded, two channels per multiply.
inline std::uint32_t Scale255(std::uint32_t d, std::uint32_t k) {
    // Each 16-bit lane holds at most 255 * 255 + 128 = 65153, so nothing carries into its
    // neighbour. The 128 is the rounding half.
    std::uint32_t rb = (d & 0x00FF00FFu) * k + 0x00800080u;
    // Adding the high byte back before shifting turns a division by 256 into a rounded division by
    // 255. For d = 200 and k = 100: 20128 + 78 = 20206, and 20206 >> 8 = 78.
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((d >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// Source over destination, both premultiplied.
inline void Over(std::uint32_t& d, std::uint32_t s) {
    std::uint32_t a = s >> 24;
    // The plain addition below cannot carry between channels as long as no source channel exceeds
    // its alpha, since the scaled destination is at most 255 - a. Alpha 0 then means colour 0 as
    // well, and d can stay as it is.
    if (a == 255)
        d = s;
    else if (a != 0)
        d = s + Scale255(d, 255 - a);
}

// Keeps a premultiplied texel premultiplied as long as the colour factors do not exceed fa; Over
// depends on that.
inline std::uint32_t Tinted(std::uint32_t s, std::uint32_t fa, std::uint32_t fr, std::uint32_t fg, std::uint32_t fb) {
    return (((s >> 24) * fa) >> 8) << 24 | ((((s >> 16) & 255) * fr) >> 8) << 16 |
           ((((s >> 8) & 255) * fg) >> 8) << 8 | (((s & 255) * fb) >> 8);
}

#if defined(__SSE2__)
// Four premultiplied source pixels (optionally tinted by factors 0..256 per channel) over
// four destination pixels; the same arithmetic as Tinted + Over, so both paths agree exactly.
inline void OverFour(std::uint32_t* d, __m128i s, bool tint, __m128i factors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i k255 = _mm_set1_epi16(255), k128 = _mm_set1_epi16(128);
    __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    if (tint) {
        slo = _mm_srli_epi16(_mm_mullo_epi16(slo, factors), 8);
        shi = _mm_srli_epi16(_mm_mullo_epi16(shi, factors), 8);
    }
    constexpr int kAlpha = _MM_SHUFFLE(3, 3, 3, 3);
    __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, kAlpha), kAlpha);
    __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, kAlpha), kAlpha);
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    __m128i dlo = _mm_unpacklo_epi8(dst, zero), dhi = _mm_unpackhi_epi8(dst, zero);
    dlo = _mm_add_epi16(_mm_mullo_epi16(dlo, _mm_sub_epi16(k255, alo)), k128);
    dhi = _mm_add_epi16(_mm_mullo_epi16(dhi, _mm_sub_epi16(k255, ahi)), k128);
    dlo = _mm_srli_epi16(_mm_add_epi16(dlo, _mm_srli_epi16(dlo, 8)), 8);
    dhi = _mm_srli_epi16(_mm_add_epi16(dhi, _mm_srli_epi16(dhi, 8)), 8);
    // Sums stay within 255 while no source channel exceeds its alpha, so the saturation in the
    // pack changes nothing then.
    __m128i out = _mm_packus_epi16(_mm_add_epi16(slo, dlo), _mm_add_epi16(shi, dhi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), out);
}
#endif

// A span of one flat-tinted picture. kClamp: texel coordinates may leave the picture (edge
// pixels, rounding), so they are clamped; spans well inside skip that.
template <bool kClamp>
void FlatSpan(const RasterImage& img, std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv,
              std::int64_t aheadU, std::int64_t aheadV, std::uint32_t* d, std::uint32_t* end, const std::uint32_t f[4],
              bool white) {
    const std::uint32_t* tex = img.pixels;
    const std::int64_t maxU = img.width - 1, maxV = img.height - 1, pitch = img.pitch;
    auto fetch = [&] {
        // The right shift floors negative coordinates too, so -0.25 lands on texel -1 and is
        // clamped to 0 when kClamp is set.
        std::int64_t tu = u >> 16, tv = v >> 16;
        if constexpr (kClamp) tu = std::clamp<std::int64_t>(tu, 0, maxU), tv = std::clamp<std::int64_t>(tv, 0, maxV);
        u += du;
        v += dv;
        return tex[tv * pitch + tu];
    };
#if defined(__SSE2__)
    const __m128i factors = _mm_setr_epi16(short(f[3]), short(f[2]), short(f[1]), short(f[0]), short(f[3]),
                                           short(f[2]), short(f[1]), short(f[0]));
    for (; end - d >= 4; d += 4) {
        {
            // A turned picture is met a sliver of new cache lines per row, each a wait on
            // memory; ask for the lines a few rows further down now.
            std::int64_t pu = std::clamp<std::int64_t>((u + aheadU) >> 16, 0, maxU);
            std::int64_t pv = std::clamp<std::int64_t>((v + aheadV) >> 16, 0, maxV);
            // The look-ahead point is clamped even when kClamp is false: the span itself may be
            // inside while the rows below have left the picture.
            _mm_prefetch(reinterpret_cast<const char*>(tex + pv * pitch + pu), _MM_HINT_T0);
        }
        // Separate initialisers run left to right. As arguments of one call the four fetches would
        // have no fixed order, and each one advances u and v.
        std::uint32_t t0 = fetch(), t1 = fetch(), t2 = fetch(), t3 = fetch();
        if (((t0 | t1 | t2 | t3) >> 24) == 0) continue;
        // The AND has 255 on top just when each of the four alphas is 255, so the texels can be
        // copied. A tint may lower alpha, hence the white condition.
        if (white && ((t0 & t1 & t2 & t3) >> 24) == 255) {
            d[0] = t0, d[1] = t1, d[2] = t2, d[3] = t3;
            continue;
        }
        OverFour(d, _mm_setr_epi32(int(t0), int(t1), int(t2), int(t3)), !white, factors);
    }
#endif
    for (; d != end; ++d) {
        std::uint32_t s = fetch();
        if (s >> 24) Over(*d, white ? s : Tinted(s, f[0], f[1], f[2], f[3]));
    }
}

// Narrows x's range [lo, hi] to where the edge holds on row y; false when nothing is left.
inline bool Narrow(const Edge& e, int y, int& lo, int& hi) {
    // With y fixed the edge is a * x + r >= 0, solved by division and then corrected in integers,
    // since the quotient is a rounded double.
    std::int64_t r = e.rowBase + e.rowStep * y;
    auto holds = [&](std::int64_t x) { return e.a * x + r >= 0; };
    if (e.a == 0) return r >= 0;
    if (e.a > 0) {  // holds from some x on
        double t = std::ceil(double(-r) / double(e.a));
        // hi + 1 stands for no pixel left, which makes lo exceed hi. For a = 256 and r = -1000 the
        // quotient 3.9 rounds up to 4: 1024 - 1000 holds, 768 - 1000 does not.
        std::int64_t x = std::int64_t(std::clamp(t, double(lo), double(hi) + 1));
        while (x <= hi && !holds(x)) ++x;
        while (x > lo && holds(x - 1)) --x;
        lo = int(x);
    } else {  // holds up to some x
        double t = std::floor(double(r) / double(-e.a));
        std::int64_t x = std::int64_t(std::clamp(t, double(lo) - 1, double(hi)));
        while (x >= lo && !holds(x)) --x;
        while (x < hi && holds(x + 1)) ++x;
        hi = int(x);
    }
    return lo <= hi;
}

// Sixteen fractional bits, so 1.5 becomes 98304. The clamp comes before the cast because
// converting a double beyond the integer's range is undefined.
std::int64_t ToFixed(double v) { return std::int64_t(std::clamp(v * kFixedOne, -9.0e15, 9.0e15)); }

void Row(const Command& c, int y, std::uint32_t* row) {
    int lo = c.xmin, hi = c.xmax;
    for (const Edge& e : c.edges)
        if (!Narrow(e, y, lo, hi)) return;
    std::uint32_t* d = row + lo;
    std::uint32_t* end = row + hi + 1;

    if (c.kind == Command::Kind::Solid) {
        if (c.flat) {
            if ((c.colour >> 24) == 255) {
                std::fill(d, end, c.colour);
            } else {
#if defined(__SSE2__)
                const __m128i colour = _mm_set1_epi32(int(c.colour));
                for (; end - d >= 4; d += 4) OverFour(d, colour, false, colour);
#endif
                for (; d != end; ++d) Over(*d, c.colour);
            }
            return;
        }
        std::int64_t f[4], df[4];
        for (int k = 0; k < 4; ++k) f[k] = ToFixed(c.factor[k].At(lo, y)), df[k] = ToFixed(c.factor[k].dx);
        for (; d != end; ++d) {
            // Rounding must not lift a channel above alpha: the blend would carry into the next.
            std::int64_t a = std::clamp<std::int64_t>(f[0] >> 16, 0, 256);
            // Factor 256 gives 255 and 128 gives 127. Alpha goes in first and the later shifts
            // move it up, leaving a, r, g, b from the top byte down.
            std::uint32_t px = std::uint32_t((255 * a) >> 8);
            for (int k = 1; k < 4; ++k) px = px << 8 | std::uint32_t((255 * std::clamp<std::int64_t>(f[k] >> 16, 0, a)) >> 8);
            for (int k = 0; k < 4; ++k) f[k] += df[k];
            Over(*d, px);
        }
        return;
    }

    const RasterImage& img = c.image;
    const std::uint32_t* tex = img.pixels;
    const std::int64_t maxU = img.width - 1, maxV = img.height - 1;
    std::int64_t u = ToFixed(c.u.At(lo, y)), v = ToFixed(c.v.At(lo, y));
    const std::int64_t du = ToFixed(c.u.dx), dv = ToFixed(c.v.dx);
    if (c.flat) {
        // Affine coordinates move in a straight line: both ends inside means all inside.
        std::int64_t n = hi - lo, uEnd = u + du * n, vEnd = v + dv * n;
        const std::int64_t aheadU = ToFixed(c.u.dy * kPrefetchRows), aheadV = ToFixed(c.v.dy * kPrefetchRows);
        auto inside = [](std::int64_t a, std::int64_t limit) { return a >= 0 && (a >> 16) <= limit; };
        if (inside(u, maxU) && inside(uEnd, maxU) && inside(v, maxV) && inside(vEnd, maxV))
            FlatSpan<false>(img, u, v, du, dv, aheadU, aheadV, d, end, c.flatFactor, c.white);
        else
            FlatSpan<true>(img, u, v, du, dv, aheadU, aheadV, d, end, c.flatFactor, c.white);
        return;
    }
    auto fetch = [&] {
        std::int64_t tu = std::clamp<std::int64_t>(u >> 16, 0, maxU);
        std::int64_t tv = std::clamp<std::int64_t>(v >> 16, 0, maxV);
        u += du;
        v += dv;
        return tex[tv * img.pitch + tu];
    };
    {
        std::int64_t f[4], df[4];
        for (int k = 0; k < 4; ++k) f[k] = ToFixed(c.factor[k].At(lo, y)), df[k] = ToFixed(c.factor[k].dx);
        for (; d != end; ++d) {
            std::uint32_t s = fetch();
            std::uint32_t g[4];
            g[0] = std::uint32_t(std::clamp<std::int64_t>(f[0] >> 16, 0, 256));
            // Capped by this pixel's alpha factor, as separate rounding of the planes could leave
            // a colour factor just above it and break the premultiplied form.
            for (int k = 1; k < 4; ++k) g[k] = std::uint32_t(std::clamp<std::int64_t>(f[k] >> 16, 0, g[0]));
            for (int k = 0; k < 4; ++k) f[k] += df[k];
            if (s >> 24) Over(*d, Tinted(s, g[0], g[1], g[2], g[3]));
        }
    }
}

// Solves for the gradients by Cramer's rule; det is twice the signed area and must match the
// vertex order. Corners (0,0), (10,0), (0,10) with q = 0, 64, 0 give det = 100, dx = 640 / 100 =
// 6.4, dy = 0 and base = 3.2, the value half a pixel in.
Plane MakePlane(const double x[3], const double y[3], const double q[3], double det) {
    Plane p;
    p.dx = ((q[1] - q[0]) * (y[2] - y[0]) - (q[2] - q[0]) * (y[1] - y[0])) / det;
    p.dy = ((q[2] - q[0]) * (x[1] - x[0]) - (q[1] - q[0]) * (x[2] - x[0])) / det;
    p.base = q[0] + p.dx * (0.5 - x[0]) + p.dy * (0.5 - y[0]);
    return p;
}

RasterVertex Mid(const RasterVertex& a, const RasterVertex& b) {
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.u + b.u) * 0.5f, (a.v + b.v) * 0.5f,
            Color::Lerp(a.color, b.color, 0.5f)};
}

}  // namespace

struct SoftwareRaster::Impl {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<Command> commands;
    RasterWorkers workers;

    explicit Impl(int threads) : workers(threads) {}

    void Add(const RasterImage* image, RasterVertex v0, RasterVertex v1, RasterVertex v2, int depth) {
        const RasterVertex* vs[3] = {&v0, &v1, &v2};
        float minX = v0.x, maxX = v0.x, minY = v0.y, maxY = v0.y;
        for (const RasterVertex* p : vs) {
            // NaN would slip through the comparisons below, and infinity would stay infinite
            // however often it is split, so one bad corner drops the triangle.
            if (!std::isfinite(p->x) || !std::isfinite(p->y)) return;
            minX = std::min(minX, p->x), maxX = std::max(maxX, p->x);
            minY = std::min(minY, p->y), maxY = std::max(maxY, p->y);
        }
        if (maxX < 0 || maxY < 0 || minX > float(width) || minY > float(height)) return;
        if (std::max({-minX, -minY, maxX, maxY}) > kMaxCoordinate) {
            // Splitting in four halves the edges. A corner 2^23 pixels out needs two rounds for
            // the pieces near the origin; a piece still too far out after twelve is dropped.
            if (depth >= 12) return;
            RasterVertex a = Mid(v0, v1), b = Mid(v1, v2), c = Mid(v2, v0);
            Add(image, v0, a, c, depth + 1);
            Add(image, a, v1, b, depth + 1);
            Add(image, c, b, v2, depth + 1);
            Add(image, a, b, c, depth + 1);
            return;
        }
        std::int64_t X[3], Y[3];
        for (int i = 0; i < 3; ++i) {
            // Edges, area and planes are derived from the snapped corners, so two triangles
            // sharing corners share exactly the same edge. 10.3 becomes 165 sixteenths.
            X[i] = std::llround(double(vs[i]->x) * kSubPixels);
            Y[i] = std::llround(double(vs[i]->y) * kSubPixels);
        }
        std::int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
        // Twice the area in square sixteenths. Snapping can flatten a thin sliver to zero, which
        // would make MakePlane divide by zero.
        if (area == 0) return;
        if (area < 0) {
            // Pointers and snapped corners are swapped together so colours and texture coordinates
            // stay with their positions. With a positive area, the inside is the positive side of
            // each edge.
            std::swap(vs[1], vs[2]);
            std::swap(X[1], X[2]);
            std::swap(Y[1], Y[2]);
            area = -area;
        }
        Command c;
        c.kind = image ? Command::Kind::Textured : Command::Kind::Solid;
        for (int i = 0; i < 3; ++i) {
            int j = (i + 1) % 3;
            std::int64_t A = -(Y[j] - Y[i]), B = X[j] - X[i];
            // Top-left rule: a pixel centre exactly on an edge belongs to the triangle only
            // when that edge is a left or a top one.
            std::int64_t bias = (A > 0 || (A == 0 && B > 0)) ? 0 : 1;
            Edge& e = c.edges[i];
            e.a = A * kSubPixels;
            e.rowStep = B * kSubPixels;
            // The edge function at the pixel centre, 8 sixteenths in. Values are whole numbers, so
            // a bias of 1 turns >= 0 into > 0. For an edge along y = 0.5 (Y = 8), row 0 gives 0 as
            // a top edge and is kept, but -1 as the bottom edge of the triangle above and is left
            // out.
            e.rowBase = A * (kSubPixels / 2 - X[i]) + B * (kSubPixels / 2 - Y[i]) - bias;
        }
        std::int64_t minXf = std::min({X[0], X[1], X[2]}), maxXf = std::max({X[0], X[1], X[2]});
        std::int64_t minYf = std::min({Y[0], Y[1], Y[2]}), maxYf = std::max({Y[0], Y[1], Y[2]});
        c.xmin = int(std::max<std::int64_t>(0, FloorDiv(minXf, kSubPixels)));
        c.xmax = int(std::min<std::int64_t>(width - 1, FloorDiv(maxXf, kSubPixels)));
        c.ymin = int(std::max<std::int64_t>(0, FloorDiv(minYf, kSubPixels)));
        c.ymax = int(std::min<std::int64_t>(height - 1, FloorDiv(maxYf, kSubPixels)));
        if (c.xmin > c.xmax || c.ymin > c.ymax) return;

        double px[3], py[3];
        for (int i = 0; i < 3; ++i) px[i] = double(X[i]) / kSubPixels, py[i] = double(Y[i]) / kSubPixels;
        double det = double(area) / (kSubPixels * kSubPixels);
        if (image) {
            c.image = *image;
            double u[3], v[3];
            for (int i = 0; i < 3; ++i) u[i] = double(vs[i]->u) * image->width, v[i] = double(vs[i]->v) * image->height;
            c.u = MakePlane(px, py, u, det);
            c.v = MakePlane(px, py, v, det);
        }
        const Color& k0 = vs[0]->color;
        c.flat = k0 == vs[1]->color && k0 == vs[2]->color;
        if (c.flat) {
            float a = Clamp01(k0.a);
            if (a <= 0) return;
            c.flatFactor[0] = Factor(a);
            c.flatFactor[1] = Factor(k0.r * a);
            c.flatFactor[2] = Factor(k0.g * a);
            c.flatFactor[3] = Factor(k0.b * a);
            c.white = c.flatFactor[0] == 256 && c.flatFactor[1] == 256 && c.flatFactor[2] == 256 && c.flatFactor[3] == 256;
            c.colour = Premultiplied(k0);
        } else {
            for (int k = 0; k < 4; ++k) {
                double q[3];
                for (int i = 0; i < 3; ++i) {
                    const Color& col = vs[i]->color;
                    float a = Clamp01(col.a);
                    float ch = k == 0 ? 1.0f : k == 1 ? col.r : k == 2 ? col.g : col.b;
                    // Premultiplied at the corners and then interpolated, so the colour of a fully
                    // transparent corner does not bleed into the gradient. k = 0 yields alpha
                    // itself.
                    q[i] = double(Clamp01(ch) * a) * 256.0;
                }
                c.factor[k] = MakePlane(px, py, q, det);
            }
        }
        commands.push_back(c);
    }

    void RunBand(int band, int bands) {
        for (const Command& c : commands) {
            int first = c.ymin / kChunkRows;
            // Moves to the nearest chunk from here on whose number modulo bands is band. With ymin
            // = 40, bands = 4 and band = 1, chunk 2 advances by 3 to chunk 5, rows 80 to 95.
            first += ((band - first % bands) + bands) % bands;
            for (int chunk = first; chunk * kChunkRows <= c.ymax; chunk += bands) {
                int y0 = std::max(c.ymin, chunk * kChunkRows), y1 = std::min(c.ymax, chunk * kChunkRows + kChunkRows - 1);
                for (int y = y0; y <= y1; ++y) {
                    std::uint32_t* row = pixels.data() + size_t(y) * size_t(width);
                    if (c.kind == Command::Kind::Clear)
                        std::fill(row, row + width, c.colour);
                    else
                        Row(c, y, row);
                }
            }
        }
    }
};

SoftwareRaster::SoftwareRaster(int threads) : impl_(std::make_unique<Impl>(threads)) {}

SoftwareRaster::~SoftwareRaster() = default;

void SoftwareRaster::Resize(int width, int height) {
    width = std::max(0, width), height = std::max(0, height);
    if (width == impl_->width && height == impl_->height) return;
    impl_->width = width;
    impl_->height = height;
    impl_->pixels.assign(size_t(width) * size_t(height), 0u);
    impl_->commands.clear();
}

int SoftwareRaster::Width() const { return impl_->width; }
int SoftwareRaster::Height() const { return impl_->height; }

void SoftwareRaster::Clear(Color color) {
    // Whatever was recorded before is covered anyway.
    impl_->commands.clear();
    Command c;
    c.kind = Command::Kind::Clear;
    // Written as is rather than blended, so a transparent colour really empties the frame.
    c.colour = Premultiplied(color);
    c.xmin = 0, c.xmax = impl_->width - 1, c.ymin = 0, c.ymax = impl_->height - 1;
    if (c.ymax >= 0) impl_->commands.push_back(c);
}

void SoftwareRaster::Triangle(const RasterImage* image, const RasterVertex& a, const RasterVertex& b,
                              const RasterVertex& c) {
    if (impl_->width <= 0 || impl_->height <= 0) return;
    if (image && (!image->pixels || image->width <= 0 || image->height <= 0 || image->pitch < image->width)) return;
    impl_->Add(image, a, b, c, 0);
}

void SoftwareRaster::Flush() {
    Impl& m = *impl_;
    if (m.commands.empty()) return;
    // Looking at the front command is enough to find a Clear, since Clear empties the list before
    // adding itself.
    int bands = m.workers.Bands();
    // A handful of small triangles is not worth waking the other threads for.
    if (m.commands.size() < 4 && m.commands.front().kind != Command::Kind::Clear) bands = 1;
    if (bands == 1)
        m.RunBand(0, 1);
    else
        m.workers.Run([&](int band) { m.RunBand(band, bands); });
    // The bands read this list and the lambda borrows locals, so Run has to return after the last
    // band is done, not before.
    m.commands.clear();
}

bool SoftwareRaster::HasPending() const { return !impl_->commands.empty(); }

// A Resize to another size invalidates this pointer.
const std::uint32_t* SoftwareRaster::Pixels() const { return impl_->pixels.data(); }

}  // namespace engine
