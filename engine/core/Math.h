#pragma once
// Math aliases: the engine's vector, quaternion, matrix and colour types are glm's.
#include <algorithm>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in 0..1

inline Quaternion QuaternionIdentity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
// An axis-aligned rectangle: the lower-left corner (x, y) and the size; min and max are
// the lower-left and upper-right corners.
struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  [[nodiscard]] static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }
  [[nodiscard]] Vector2 position() const { return {x, y}; }
  [[nodiscard]] Vector2 size() const { return {width, height}; }
  [[nodiscard]] Vector2 min() const { return {xMin(), yMin()}; }
  [[nodiscard]] Vector2 max() const { return {xMax(), yMax()}; }
  [[nodiscard]] Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // A size may be negative: the smaller edge is the minimum.
  [[nodiscard]] float xMin() const { return std::min(x, x + width); }
  [[nodiscard]] float yMin() const { return std::min(y, y + height); }
  [[nodiscard]] float xMax() const { return std::max(x, x + width); }
  [[nodiscard]] float yMax() const { return std::max(y, y + height); }
  // The maximum edges are outside.
  [[nodiscard]] bool Contains(const Vector2& p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Euler angles in degrees, applied z, then x, then y (the editor's convention).
Quaternion QuaternionEuler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& q);
// A rotation of unit length. One already unit to float precision comes back unchanged, so
// normalising what was normalised (a scene written and read again) changes no bit; a zero,
// infinite or undefined one is the identity.
Quaternion NormalizedRotation(const Quaternion& q);

// The rotation whose forward (z) axis points along `forward` and whose up (y) axis leans
// towards `up`; with `up` parallel to `forward`, the shortest turn from z; a zero forward
// is the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));

// t limited to [0, 1]; NaN reads as 0.
float Clamp01(float t);
// value limited to [min, max], the minimum tested first (so min wins when min > max).
float Clamp(float value, float min, float max);
// a and b equal to float precision: closer than a millionth of the larger magnitude, or
// than 8 times the smallest positive float.
bool Approximately(float a, float b);
// Hermite ease between from and to, t limited to [0, 1].
float SmoothStep(float from, float to, float t);

// v scaled to length 1; zero when v is shorter than 1e-5 (too short to have a direction).
Vector3 Normalize(const Vector3& v);

// current moved straight towards target by at most maxDistanceDelta, never past it.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
// Spherical interpolation of two vectors taken as directions with lengths: the direction
// turns on the great circle (about any perpendicular for opposite ones), the length is
// interpolated linearly. t is limited to [0, 1]; at 0 it is exactly a, at 1 exactly b.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
// Critically damped smoothing of current towards target over about smoothTime seconds
// (at least 0.0001), the speed kept in velocity between calls and limited to maxSpeed;
// never overshoots. No elapsed time changes nothing.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());
}  // namespace engine
