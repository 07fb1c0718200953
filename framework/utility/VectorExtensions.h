#pragma once
// Swizzles, a per-axis clamped Lerp, the squared distance and a finiteness test on the
// engine's float vectors.
#include <cmath>

#include "engine/core/Math.h"

inline engine::Vector2 XY(const engine::Vector3& v) { return {v.x, v.y}; }
inline engine::Vector2 XZ(const engine::Vector3& v) { return {v.x, v.z}; }
inline engine::Vector2 YZ(const engine::Vector3& v) { return {v.y, v.z}; }
inline engine::Vector2 YX(const engine::Vector3& v) { return {v.y, v.x}; }
inline engine::Vector2 ZX(const engine::Vector3& v) { return {v.z, v.x}; }
inline engine::Vector2 ZY(const engine::Vector3& v) { return {v.z, v.y}; }
inline engine::Vector3 XZY(const engine::Vector3& v) { return {v.x, v.z, v.y}; }
inline engine::Vector3 YXZ(const engine::Vector3& v) { return {v.y, v.x, v.z}; }
inline engine::Vector3 ZXY(const engine::Vector3& v) { return {v.z, v.x, v.y}; }
inline engine::Vector3 YZX(const engine::Vector3& v) { return {v.y, v.z, v.x}; }
inline engine::Vector3 ZYX(const engine::Vector3& v) { return {v.z, v.y, v.x}; }

// Each axis by its own t, clamped to [0, 1].
inline engine::Vector2 Lerp(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& t) {
  const engine::Vector2 c = glm::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * c;
}

inline float SqrDistance(const engine::Vector3& a, const engine::Vector3& b) {
  const engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// True when no component is infinite or not a number.
template <glm::length_t L>
bool IsWellDefined(const glm::vec<L, float>& v) {
  for (glm::length_t i = 0; i < L; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}
