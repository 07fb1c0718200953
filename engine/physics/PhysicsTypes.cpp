/*
 * Tells the reflection system the names, base types, fields and defaults of the physics
 * components, so that content can name them; nothing else happens here.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"

namespace engine {

void RegisterPhysicsTypes() {
  Reflect<Collider>("engine.Collider").Field("isTrigger", &Collider::isTrigger, false);
  Reflect<BoxCollider>("engine.BoxCollider")
      .Base<Collider>()
      .Field("center", &BoxCollider::center, Vector3(0.0f))
      .Field("size", &BoxCollider::size, Vector3(1.0f));
  Reflect<SphereCollider>("engine.SphereCollider")
      .Base<Collider>()
      .Field("center", &SphereCollider::center, Vector3(0.0f))
      .Field("radius", &SphereCollider::radius, 0.5f);
  // These defaults repeat the member initialisers in Rigidbody.h, so change the two together. The
  // velocities and constraints aren't registered and keep the values the class gives them.
  Reflect<Rigidbody>("engine.Rigidbody")
      .Field("isKinematic", &Rigidbody::isKinematic, false)
      .Field("useGravity", &Rigidbody::useGravity, true)
      .Field("mass", &Rigidbody::mass, 1.0f)
      .Field("drag", &Rigidbody::drag, 0.0f);
  Reflect<TerrainCollider>("engine.TerrainCollider")
      .Base<Collider>()
      .Field("resolution", &TerrainCollider::resolution, Vector2Int(2, 2))
      .Field("size", &TerrainCollider::size, Vector2(1.0f, 1.0f))
      .Field("heights", &TerrainCollider::heights);
}

}  // namespace engine
