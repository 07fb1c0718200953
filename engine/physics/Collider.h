#pragma once
// Collider: what physics collides a node with and what a ray cast can hit. The base has no
// shape (it is only a party to ignored pairs, Physics::IgnoreCollision); BoxCollider,
// SphereCollider and TerrainCollider have one. A collider takes part in ray casts and in the
// fixed step's trigger and collision reports (Physics.h) from its Awake while it is enabled on
// an active node.
// What this stand-in cannot do: resolve contacts (solids pass through each other); shapes
// other than those here.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Collider;

// A solid's shape in the world: a box (turned by rotation, halfExtents along its axes) or a
// sphere (radius); penetration tests work on these.
struct ColliderShape {
  enum class Kind { Box, Sphere } kind = Kind::Box;
  Vector3 center{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 halfExtents{0.0f};
  float radius = 0.0f;
};

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};  // of length 1
};

struct RaycastHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};  // of length 1, on the side the ray came from
  float distance = 0.0f;
  Collider* collider = nullptr;
  [[nodiscard]] Node* transform() const;
};

class Collider : public Component {
 public:
  // Triggers are hit by ray casts only when the cast asks for them.
  bool isTrigger = false;

  // The first crossing of the ray into this collider's shape within maxDistance; a ray that
  // starts inside the shape does not hit it. Nothing for the shapeless base.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;
  // The shape with the node at the given world pose (its scale as it is); false for a
  // collider without a solid shape.
  virtual bool WorldShape(const Vector3& position, const Quaternion& rotation, ColliderShape& shape) const;
  // The rigid body on the node or its nearest ancestor with one; null without.
  [[nodiscard]] Rigidbody* attachedRigidbody() const;

  // The fixed step's reports (Physics.h), each with the other party. For a pair where one of
  // the two is a trigger and one has a rigid body: enter in the step the two start to
  // overlap, stay in every step they overlap (that one included), exit in the first step
  // they no longer do or one is switched off; a destroyed party's partner gets its exit at
  // once, while the destroyed collider can still be read. For two solid colliders, one with a
  // rigid body and not both on the same one: collision enter when they start to overlap.
  // A throwing listener is logged and the others still run.
  DelegateList<void(Collider& other)> onTriggerEnter;
  DelegateList<void(Collider& other)> onTriggerStay;
  DelegateList<void(Collider& other)> onTriggerExit;
  DelegateList<void(Collider& other)> onCollisionEnter;

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Ray casts in the node's own space: `direction` is the world ray's direction brought into
  // that space (not normalised), so a distance along it is the world distance.
  virtual bool RaycastLocal(const Vector3& origin, const Vector3& direction, float maxDistance,
                            float& distance, Vector3& localNormal) const;

 private:
  friend class Physics;
  std::vector<Ref<Collider>> ignored_;
};

// A box of `size` around `center`, both in the node's space (turned and scaled with it).
class BoxCollider final : public Collider {
 public:
  Vector3 center{0.0f};
  Vector3 size{1.0f};

  bool WorldShape(const Vector3& position, const Quaternion& rotation, ColliderShape& shape) const override;

 protected:
  bool RaycastLocal(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                    Vector3& localNormal) const override;
};

// A sphere of `radius` around `center`, in the node's space (scaled by its largest axis).
class SphereCollider final : public Collider {
 public:
  Vector3 center{0.0f};
  float radius = 0.5f;

  bool WorldShape(const Vector3& position, const Quaternion& rotation, ColliderShape& shape) const override;

 protected:
  bool RaycastLocal(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                    Vector3& localNormal) const override;
};

// A height field in the node's space: resolution.x samples along x by resolution.y along z
// spread over size.x by size.y, heights (along y) row by row from z = 0; every grid cell is
// two triangles. A field with fewer than 2 × 2 samples, or fewer heights than samples, is
// hit nowhere.
class TerrainCollider final : public Collider {
 public:
  Vector2Int resolution{2, 2};
  Vector2 size{1.0f, 1.0f};
  std::vector<float> heights;

 protected:
  bool RaycastLocal(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                    Vector3& localNormal) const override;

 private:
  [[nodiscard]] Vector3 Sample(int x, int z) const;
};

}  // namespace engine
