/*
 * Parses hex colours, builds and inverts affine transforms, and wraps angles, with no state
 * between calls.
 */
#include "engine/core/Math.h"

#include <cstdio>
#include <cstring>

namespace engine {

bool Color::FromHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour; eight overwrite it.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < len / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char ch = text[1 + i * 2 + k];
            unsigned nib;
            if (ch >= '0' && ch <= '9') nib = unsigned(ch - '0');
            else if (ch >= 'a' && ch <= 'f') nib = unsigned(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F') nib = unsigned(ch - 'A' + 10);
            else return false;
            byte = byte * 16 + nib;
        }
        v[i] = byte;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

Affine Affine::Inverse() const {
    float det = Determinant();
    // A transform that flattens the plane has no inverse; the all-zero result sends every point to
    // the origin.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    Affine r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

// Scales, then rotates, then moves: (1, 0) with scale 2, 90 degrees and t (5, 0) ends at (5, 2).
Affine Affine::TRS(Vec2 t, float rotationDeg, Vec2 scale) {
    float rad = rotationDeg * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, t.x, t.y};
}

float WrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign and stays within 360 either way, so one correction is enough: 270
    // becomes -90 and -180 becomes 180.
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

}  // namespace engine
