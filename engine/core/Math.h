#pragma once
// Math aliases: the engine's vector, quaternion, matrix and colour types are glm's.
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
// Euler angles in degrees, applied z, then x, then y (the editor's convention).
Quaternion QuaternionEuler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& q);
// A rotation of unit length. One already unit to float precision comes back unchanged, so
// normalising what was normalised (a scene written and read again) changes no bit; a zero,
// infinite or undefined one is the identity.
Quaternion NormalizedRotation(const Quaternion& q);
}  // namespace engine
