#pragma once
// Object: the base of everything a scene owns (nodes and components). Each object has a
// name, a process-unique instance id, and a liveness record that Ref<T> shares, so a
// reference reads as absent the moment the object is destroyed.
#include <memory>
#include <string>

#include "engine/core/HideFlags.h"

namespace engine {

namespace detail {
struct Liveness {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] int GetInstanceID() const { return instanceId_; }
  [[nodiscard]] bool IsAlive() const { return liveness_->alive; }
  HideFlags hideFlags = HideFlags::None;

  // Destroys a node (with its subtree and components) or a component: OnDisable and
  // OnDestroy run at once and every Ref to it reads as absent; memory is released at
  // the end of the frame. Destroying a destroyed or null object does nothing.
  static void Destroy(Object* object);
  // The same, and the memory is released before it returns: for build and tool code that
  // runs outside the frame. Never from a hook or routine of the object being destroyed.
  static void DestroyImmediate(Object* object);

  [[nodiscard]] const std::shared_ptr<detail::Liveness>& liveness() const { return liveness_; }

 protected:
  void MarkDestroyed() { liveness_->alive = false; }
  virtual void DestroyNow() = 0;

 private:
  std::string name_;
  int instanceId_;
  std::shared_ptr<detail::Liveness> liveness_;
};

}  // namespace engine
