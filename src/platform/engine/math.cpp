#include "platform/engine/math.h"

namespace engine {

namespace {
struct Mat3 {
  float m[3][3];
};
Mat3 Mul(const Mat3& a, const Mat3& b) {
  Mat3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
  return r;
}
}  // namespace

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
  const float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
  const float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
  const float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
  const Mat3 rx{{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
  const Mat3 ry{{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
  const Mat3 rz{{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
  // z first, then x, then y: R = Ry * Rx * Rz.
  const Mat3 r = Mul(ry, Mul(rx, rz));
  Mat4 out;
  const float sc[3] = {s.x, s.y, s.z};
  const float tr[3] = {t.x, t.y, t.z};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) out.m[i][j] = r.m[i][j] * sc[j];
    out.m[i][3] = tr[i];
  }
  return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
      if (j == 3) v += m[i][3];
      r.m[i][j] = v;
    }
  }
  return r;
}

Mat4 Mat4::Inverse() const {
  // Flat user-interface objects are often scaled to z 0; treat a missing depth as depth 1 so that
  // the x-y placement still inverts.
  if (std::fabs(m[0][2]) < 1e-9f && std::fabs(m[1][2]) < 1e-9f && std::fabs(m[2][2]) < 1e-9f) {
    Mat4 fixed = *this;
    fixed.m[2][2] = 1;
    return fixed.Inverse();
  }
  // Inverse of the 3x3 part by cofactors, then the translation.
  const float a = m[0][0], b = m[0][1], c = m[0][2];
  const float d = m[1][0], e = m[1][1], f = m[1][2];
  const float g = m[2][0], h = m[2][1], i = m[2][2];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Mat4 r;
  if (std::fabs(det) < 1e-12f) return r;  // degenerate (a zero scale): identity is the least harm
  const float inv = 1.f / det;
  r.m[0][0] = A * inv;
  r.m[0][1] = -(b * i - c * h) * inv;
  r.m[0][2] = (b * f - c * e) * inv;
  r.m[1][0] = B * inv;
  r.m[1][1] = (a * i - c * g) * inv;
  r.m[1][2] = -(a * f - c * d) * inv;
  r.m[2][0] = C * inv;
  r.m[2][1] = -(a * h - b * g) * inv;
  r.m[2][2] = (a * e - b * d) * inv;
  for (int row = 0; row < 3; ++row)
    r.m[row][3] = -(r.m[row][0] * m[0][3] + r.m[row][1] * m[1][3] + r.m[row][2] * m[2][3]);
  return r;
}

}  // namespace engine
