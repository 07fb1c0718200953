/*
 * Destruction goes through the virtual DestroyNow behind a check of the shared liveness flag, so
 * null or already destroyed objects are left alone.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {
namespace {
int NextInstanceId() {
  static int next = 0;
  return ++next;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()), liveness_(std::make_shared<detail::Liveness>()) {}

Object::~Object() { liveness_->alive = false; }

void Object::Destroy(Object* object) {
  if (object && object->IsAlive()) object->DestroyNow();
}

void Object::DestroyImmediate(Object* object) {
  if (!object || !object->IsAlive()) return;
  World& world = World::Current();
  // Counted before DestroyNow, so the release below starts after whatever was already buried.
  const std::size_t buried = world.BuriedCount();
  object->DestroyNow();
  world.ReleaseBuriedSince(buried);
}

}  // namespace engine
