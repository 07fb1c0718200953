/*
 * Implements the rotation, interpolation and smoothing helpers on top of glm. The functions keep
 * no state; SmoothDamp carries its velocity through the caller's variable. Rotations pass through
 * NormalizedRotation where rounding or bad input could leave them off unit length, and
 * QuaternionEuler and EulerAngles must agree on one axis order. Many guards are written as a
 * negated comparison so that NaN takes the fallback branch too.
 */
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
  // The rightmost factor acts first: z, then x, then y. EulerAngles reads its matrix cells for
  // exactly this product, so the two must change together.
  return qy * qx * qz;
}

Quaternion NormalizedRotation(const Quaternion& q) {
  // Nearly every rotation is already unit: a float sum within 4 epsilon of one is within the
  // double test's 8 (its four roundings add at most 2), and an overflowing, vanishing or
  // undefined sum fails it.
  const float lengthSquaredFloat = q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z;
  if (std::abs(lengthSquaredFloat - 1.0f) <= 4 * std::numeric_limits<float>::epsilon()) return q;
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
  // glm indexes column first, so this is minus the y component of the turned forward axis, which
  // equals sin(x).
  const float sx = -m[2][1];
  float x, y, z;
  // Looking straight up or down, y and z turn about the same line and only their combination can
  // be recovered. All of it goes to y, and z is set to 0.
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
    // A tiny negative angle plus 360 can round to exactly 360, which this brings back to 0.
    if (d[i] >= 360.0f) d[i] -= 360.0f;
  }
  return d;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const float length = glm::length(forward);
  if (!(length > 1e-6f) || !std::isfinite(length)) return QuaternionIdentity();
  const Vector3 z = forward / length;
  const Vector3 side = glm::cross(up, z);
  const float sideLength = glm::length(side);
  // With no usable side axis, because up is zero or parallel to forward, the shortest arc from z
  // is taken instead.
  if (!(sideLength > 1e-6f)) return NormalizedRotation(Quaternion(Vector3(0, 0, 1), z));
  const Vector3 x = side / sideLength;
  // z and x are already unit length and perpendicular, so y needs no normalising.
  const Vector3 y = glm::cross(z, x);
  return NormalizedRotation(glm::quat_cast(glm::mat3(x, y, z)));
}

Vector3 Normalize(const Vector3& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vector3(0.0f);
}

float Clamp01(float t) {
  if (!(t > 0.0f)) return 0.0f;
  return t < 1.0f ? t : 1.0f;
}

float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

bool Approximately(float a, float b) {
  // The second term keeps the tolerance above zero near 0, so that two zeros compare equal under
  // the strict less-than.
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                   8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // With t = 0.25 this gives -0.03125 + 0.1875 = 0.15625, so 0 to 10 yields 1.5625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  const Vector3 delta = target - current;
  const float distance = glm::length(delta);
  // The zero test matters for a negative maxDistanceDelta, which passes the first test and would
  // otherwise divide by zero.
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDistanceDelta;
}

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Clamp01(t);
  if (t == 0.0f) return a;
  if (t == 1.0f) return b;
  const float la = glm::length(a), lb = glm::length(b);
  // A vector this short has no usable direction, so the two are blended linearly.
  if (!(la > 1e-6f) || !(lb > 1e-6f)) return glm::mix(a, b, t);
  const Vector3 da = a / la, db = b / lb;
  // Rounding can push the dot product slightly past 1, where acos would give NaN.
  const float angle = std::acos(std::clamp(glm::dot(da, db), -1.0f, 1.0f));
  Vector3 direction;
  // For nearly equal directions sin(angle) approaches 0, so the general formula below would divide
  // by almost nothing.
  if (angle < 1e-4f) {
    direction = glm::normalize(glm::mix(da, db, t));
  } else if (glm::pi<float>() - angle < 1e-4f) {
    // Opposite: any perpendicular is a great circle through both.
    Vector3 axis = glm::cross(da, Vector3(1, 0, 0));
    // A direction along x makes the first cross product vanish, so y serves as the helper axis.
    if (glm::length(axis) < 1e-3f) axis = glm::cross(da, Vector3(0, 1, 0));
    direction = glm::angleAxis(angle * t, glm::normalize(axis)) * da;
  } else {
    const float s = std::sin(angle);
    // At 90 degrees and t = 0.5 both weights are 0.7071, which keeps the direction at unit length.
    direction = da * (std::sin((1.0f - t) * angle) / s) + db * (std::sin(t * angle) / s);
  }
  return direction * glm::mix(la, lb, t);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  // The exponential decay of a critically damped spring, by its third-order expansion.
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // With smoothTime 0.2 and deltaTime 0.02, x is 0.2 and decay is 1 / 1.22108 = 0.8190, against
  // 0.8187 for the true exponential.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float changeLength = glm::length(change);
  // Limiting the distance to close is what limits the speed. With the default infinite maxSpeed
  // the test is never true.
  if (changeLength > maxChange) change *= maxChange / changeLength;
  const Vector3 goal = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = goal + (change + temp) * decay;
  // A positive dot product means the step went beyond the target, so it stops there and drops the
  // velocity that would carry it on.
  if (glm::dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = Vector3(0.0f);
  }
  return output;
}

}  // namespace engine
