/*
 * Plain values for points, colours, affine transforms and rectangles, copied freely and owning
 * nothing. Angles enter Affine::TRS in degrees and are turned into radians there. The
 * interpolations leave t unclamped, so a caller that must stay between the two ends passes it
 * through Clamp01 first.
 */
#pragma once
// Small value types shared by every engine module.
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Cheaper than Length for comparisons: test it against the squared radius, 25 for a radius of
    // 5.
    float LengthSquared() const { return x * x + y * y; }
    // Lengths up to 1e-6 give the zero vector instead of a division by almost nothing, so the
    // result is not always of length 1.
    Vec2 Normalized() const { float l = Length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    // Component-wise product.
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    constexpr Vec2 xy() const { return {x, y}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    // "#rrggbb" or "#rrggbbaa"; returns false on anything else.
    static bool FromHex(const char* text, Color& out);
    static constexpr Color White() { return {1, 1, 1, 1}; }
    // White with zero alpha, not black: halfway to White() is {1, 1, 1, 0.5}, with no grey on the
    // way.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
};

// 2D affine transform: [a c tx; b d ty].
struct Affine {
    // Braced initialisers follow this field order, column by column: a, b, then c, d, then the
    // offset.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // For directions and sizes: the offset is left out.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The right-hand transform acts first. With M moving x by 10 and S doubling it, M * S takes x
    // = 1 to 12 while S * M takes it to 22.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // Signed area factor: negative when the transform mirrors, near zero when Inverse gives up.
    float Determinant() const { return a * d - b * c; }
    Affine Inverse() const;
    static Affine Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine TRS(Vec2 t, float rotationDeg, Vec2 scale);
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Counters read from the store: +1 that stops at the largest int instead of overflowing.
inline int IncrementSaturated(int v) { return v == std::numeric_limits<int>::max() ? v : v + 1; }
// Wraps an angle into (-180, 180].
float WrapAngle(float degrees);

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // min corner and size
    // All four edges count as inside, so a point on an edge shared by two rectangles is in both; a
    // negative size contains nothing.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

}  // namespace engine
