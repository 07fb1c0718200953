/*
 * Answers ray casts against boxes, spheres and height fields, and gives boxes and spheres as world
 * shapes for overlap tests. Collider::Raycast brings the ray into the node's space, lets the
 * subclass's RaycastLocal find the crossing there, and turns the result back into a world hit. The
 * local direction is deliberately not normalised, so the parameter t means the same distance in
 * both spaces. Colliders register with Physics in Awake and leave it in OnDestroy.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

// Möller–Trumbore, both faces: the distance along the ray and the face normal pointing up
// (+y) for a field's triangle given counter-clockwise seen from above.
bool HitTriangle(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
                 const Vector3& c, float& distance) {
  const Vector3 ab = b - a, ac = c - a;
  const Vector3 p = glm::cross(direction, ac);
  const float det = glm::dot(ab, p);
  // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
  // area. Testing the absolute value lets both faces be hit.
  if (std::fabs(det) < 1e-12f) return false;
  const float inv = 1.0f / det;
  const Vector3 s = origin - a;
  const float u = glm::dot(s, p) * inv;
  // u and v are the hit's weights along ab and ac; the point lies in the triangle when both are at
  // least 0 and their sum is at most 1.
  if (u < 0.0f || u > 1.0f) return false;
  const Vector3 q = glm::cross(s, ab);
  const float v = glm::dot(direction, q) * inv;
  if (v < 0.0f || u + v > 1.0f) return false;
  distance = glm::dot(ac, q) * inv;
  return distance >= 0.0f;
}

}  // namespace

Node* RaycastHit::transform() const { return collider ? &collider->node() : nullptr; }

void Collider::Awake() { Physics::Add(*this); }

void Collider::OnDestroy() { Physics::Remove(*this); }

bool Collider::RaycastLocal(const Vector3&, const Vector3&, float, float&, Vector3&) const { return false; }

bool Collider::WorldShape(const Vector3&, const Quaternion&, ColliderShape&) const { return false; }

Rigidbody* Collider::attachedRigidbody() const { return node().GetComponentInParent<Rigidbody>(); }

bool BoxCollider::WorldShape(const Vector3& position, const Quaternion& rotation, ColliderShape& shape) const {
  const Vector3 scale = glm::abs(node().lossyScale());
  shape.kind = ColliderShape::Kind::Box;
  // The centre takes the signed scale and the extents the absolute one: with scale -3, a centre at
  // 1 moves to -3, while a size of 2 gives a half extent of 3, not -3.
  shape.center = position + rotation * (center * node().lossyScale());
  shape.rotation = rotation;
  shape.halfExtents = glm::abs(size) * 0.5f * scale;
  return true;
}

bool SphereCollider::WorldShape(const Vector3& position, const Quaternion& rotation, ColliderShape& shape) const {
  const Vector3 scale = glm::abs(node().lossyScale());
  shape.kind = ColliderShape::Kind::Sphere;
  shape.center = position + rotation * (center * node().lossyScale());
  shape.rotation = rotation;
  // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 at scale (1,
  // 2, 4) becomes 2.
  shape.radius = std::fabs(radius) * std::max({scale.x, scale.y, scale.z});
  return true;
}

bool SphereCollider::RaycastLocal(const Vector3& origin, const Vector3& direction, float maxDistance,
                                  float& distance, Vector3& localNormal) const {
  // |origin + t direction - center| = radius, t the world distance.
  const Vector3 m = origin - center;
  // Solves a t² + 2 b t + c = 0. From (0, 0, -5) along +z to a sphere of radius 0.5 at the origin:
  // a = 1, b = -5, c = 24.75, the discriminant is 0.25 and t = 5 - 0.5 = 4.5.
  const float a = glm::dot(direction, direction);
  const float b = glm::dot(m, direction);
  const float c = glm::dot(m, m) - radius * radius;
  if (c <= 0.0f || a <= 0.0f) return false;  // starting inside (or on) the sphere is no hit
  const float discriminant = b * b - a * c;
  if (discriminant < 0.0f) return false;
  // The smaller root is the entry point; it is negative when the sphere lies behind the origin.
  const float t = (-b - std::sqrt(discriminant)) / a;
  if (t <= 0.0f || t > maxDistance) return false;
  distance = t;
  localNormal = glm::normalize(m + direction * t);
  return true;
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Matrix4x4 toLocal = node().worldToLocalMatrix();
  const Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1.0f));
  // w = 0 keeps the node's position out of the direction. Under a scale of 2 a unit direction
  // becomes 0.5 long, so a face 4 local units away is reached at t = 8, its world distance.
  const Vector3 direction = Vector3(toLocal * Vector4(ray.direction, 0.0f));
  float distance = 0.0f;
  Vector3 localNormal(0.0f);
  if (!RaycastLocal(origin, direction, maxDistance, distance, localNormal)) return false;
  // Normals go to the world through the inverse transpose, so a scaled box keeps them square.
  Vector3 normal = glm::transpose(glm::mat3(toLocal)) * localNormal;
  normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : Vector3(0.0f, 1.0f, 0.0f);
  // Turns the normal towards the ray's origin, which matters for terrain hit from below. From here
  // on hit is written; on a miss it is left untouched.
  if (glm::dot(normal, ray.direction) > 0.0f) normal = -normal;
  hit.distance = distance;
  hit.point = ray.origin + ray.direction * distance;
  hit.normal = normal;
  hit.collider = const_cast<Collider*>(this);
  return true;
}

bool BoxCollider::RaycastLocal(const Vector3& origin, const Vector3& direction, float maxDistance,
                               float& distance, Vector3& localNormal) const {
  const Vector3 half = glm::abs(size) * 0.5f;
  // Slab test: the ray is inside the box where its intervals on all three axes overlap, from the
  // latest entry to the earliest exit.
  float tNear = -INF, tFar = INF;
  int nearAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = center[axis] - half[axis], hi = center[axis] + half[axis];
    // A ray parallel to a slab must start within it, and skipping the axis avoids dividing by
    // zero.
    if (direction[axis] == 0.0f) {
      if (origin[axis] < lo || origin[axis] > hi) return false;
      continue;
    }
    float t0 = (lo - origin[axis]) / direction[axis], t1 = (hi - origin[axis]) / direction[axis];
    if (t0 > t1) std::swap(t0, t1);
    // The axis entered last is the face that is hit. For a unit box at the origin and a ray from
    // (0, 0, -5) along +z, only z counts: entry 4.5, exit 5.5.
    if (t0 > tNear) {
      tNear = t0;
      nearAxis = axis;
    }
    tFar = std::min(tFar, t1);
  }
  // Starting inside (or on) the box, or missing it, is no hit.
  if (nearAxis < 0 || tNear > tFar || tNear <= 0.0f || tNear > maxDistance) return false;
  distance = tNear;
  localNormal = Vector3(0.0f);
  // The entered face looks against the direction of travel.
  localNormal[nearAxis] = direction[nearAxis] > 0.0f ? -1.0f : 1.0f;
  return true;
}

// n samples span n - 1 cells, so both resolutions must be at least 2, which RaycastLocal checks
// first. With 11 samples over a size.x of 10, sample (2, 1) sits at x = 2 and reads heights[13].
Vector3 TerrainCollider::Sample(int x, int z) const {
  const float cellX = size.x / static_cast<float>(resolution.x - 1);
  const float cellZ = size.y / static_cast<float>(resolution.y - 1);
  return {static_cast<float>(x) * cellX, heights[static_cast<std::size_t>(z) * resolution.x + x],
          static_cast<float>(z) * cellZ};
}

bool TerrainCollider::RaycastLocal(const Vector3& origin, const Vector3& direction, float maxDistance,
                                   float& distance, Vector3& localNormal) const {
  const int nx = resolution.x, nz = resolution.y;
  // Written as !(size > 0) so that NaN is refused too; the sample count is multiplied as size_t so
  // it cannot overflow int.
  if (nx < 2 || nz < 2 || !(size.x > 0.0f) || !(size.y > 0.0f) ||
      heights.size() < static_cast<std::size_t>(nx) * static_cast<std::size_t>(nz))
    return false;
  // The part of the ray above the field's rectangle.
  float t0 = 0.0f, t1 = maxDistance;
  const float extent[2] = {size.x, size.y};
  const float o[2] = {origin.x, origin.z}, d[2] = {direction.x, direction.z};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0.0f) {
      if (o[axis] < 0.0f || o[axis] > extent[axis]) return false;
      continue;
    }
    float a = (0.0f - o[axis]) / d[axis], b = (extent[axis] - o[axis]) / d[axis];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  }
  if (t0 > t1) return false;

  // Walk the cells under the ray in the order it crosses them; the first cell with a hit
  // holds the nearest one.
  const float cell[2] = {size.x / static_cast<float>(nx - 1), size.y / static_cast<float>(nz - 1)};
  const int last[2] = {nx - 2, nz - 2};
  int index[2], step[2];
  float tNext[2], tDelta[2];
  for (int axis = 0; axis < 2; ++axis) {
    const float at = o[axis] + d[axis] * t0;
    // The clamp handles the far border and rounding: over 10 cells of width 1, a ray entering at x
    // = 10 gives index 10 and is put into cell 9.
    index[axis] = std::clamp(static_cast<int>(std::floor(at / cell[axis])), 0, last[axis]);
    step[axis] = d[axis] > 0.0f ? 1 : -1;
    if (d[axis] == 0.0f) {
      // Infinity keeps this axis from being stepped along; a vertical ray has it on both, tests
      // one cell and ends.
      tNext[axis] = tDelta[axis] = INF;
      continue;
    }
    // The next grid line is the cell's upper edge when moving up the axis, else its lower one.
    // With cells of width 1, origin 2.5 and direction 0.5: edge 3, tNext 1, tDelta 2.
    const float edge = static_cast<float>(index[axis] + (d[axis] > 0.0f ? 1 : 0)) * cell[axis];
    tNext[axis] = (edge - o[axis]) / d[axis];
    tDelta[axis] = cell[axis] / std::fabs(d[axis]);
  }
  for (;;) {
    const int x = index[0], z = index[1];
    const Vector3 a = Sample(x, z), b = Sample(x + 1, z), c = Sample(x, z + 1), e = Sample(x + 1, z + 1);
    float best = INF, t = 0.0f;
    Vector3 normal(0.0f);
    // The two triangles share the diagonal b-c, and their corner order makes the cross product
    // below point up. The normal is left unnormalised, as Raycast does that.
    for (const auto& [p, q, r] : {std::tuple{a, c, b}, std::tuple{b, c, e}}) {
      if (HitTriangle(origin, direction, p, q, r, t) && t < best && t <= maxDistance) {
        best = t;
        normal = glm::cross(q - p, r - p);
      }
    }
    if (best < INF) {
      distance = best;
      localNormal = normal;
      return true;
    }
    const int axis = tNext[0] < tNext[1] ? 0 : 1;
    // Ends the walk once the next cell would begin beyond the clipped part of the ray.
    if (tNext[axis] == INF || tNext[axis] > t1) return false;
    index[axis] += step[axis];
    if (index[axis] < 0 || index[axis] > last[axis]) return false;
    tNext[axis] += tDelta[axis];
  }
}

}  // namespace engine
