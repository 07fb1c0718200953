#include "engine/core/Math.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <limits>

namespace engine {

Quaternion QuaternionEuler(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const float length = glm::length(forward);
  if (!(length > 1e-6f)) return QuaternionIdentity();
  const Vector3 f = forward / length;
  Vector3 right = glm::cross(up, f);
  if (glm::length(right) < 1e-6f) right = glm::cross(std::fabs(f.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0), f);
  right = glm::normalize(right);
  const glm::mat3 basis(right, glm::cross(f, right), f);
  return NormalizedRotation(glm::quat_cast(basis));
}

Quaternion NormalizedRotation(const Quaternion& q) {
  // In double, so components near the float limits neither overflow nor vanish when squared.
  const double w = q.w, x = q.x, y = q.y, z = q.z;
  const double lengthSquared = w * w + x * x + y * y + z * z;
  if (!(lengthSquared > 0) || !std::isfinite(lengthSquared)) return QuaternionIdentity();
  // A few float roundings off one: normalising again would only move the last bits.
  if (std::abs(lengthSquared - 1.0) <= 8 * std::numeric_limits<float>::epsilon()) return q;
  const double length = std::sqrt(lengthSquared);
  return Quaternion(static_cast<float>(w / length), static_cast<float>(x / length), static_cast<float>(y / length),
                    static_cast<float>(z / length));
}

Vector3 EulerAngles(const Quaternion& q) {
  // Inverse of QuaternionEuler (y * x * z order), in degrees within [0, 360).
  const Matrix4x4 m = glm::mat4_cast(glm::normalize(q));
  const float sx = -m[2][1];
  float x, y, z;
  if (sx > 0.99999f || sx < -0.99999f) {
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  } else {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  }
  Vector3 d = glm::degrees(Vector3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (d[i] < 0) d[i] += 360.0f;
    if (d[i] >= 360.0f) d[i] -= 360.0f;
  }
  return d;
}

}  // namespace engine
