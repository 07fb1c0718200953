#pragma once
// InterfaceRef<I>: holds an object by one of its interfaces across frames. When the object
// is a scene object it reads as absent once that object is destroyed, like engine::Ref;
// a plain object is always present, unless it is held with the scene object that owns it.
#include <memory>

#include "engine/core/Object.h"

namespace Tarnwick::Utility {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(I* object)  // NOLINT: implicit like a pointer
      : object_(object) {
    if (auto* sceneObject = dynamic_cast<engine::Object*>(object)) liveness_ = sceneObject->liveness();
  }
  // A plain object that lives as long as `owner` (a member of a component, say).
  InterfaceRef(I* object, const engine::Object& owner) : object_(object), liveness_(owner.liveness()) {}

  [[nodiscard]] I* Get() const { return !liveness_ || liveness_->alive ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  I* operator->() const { return Get(); }

  // Identity of the object referred to, dead or alive.
  [[nodiscard]] bool Refers(const I* object) const { return object_ == object; }

 private:
  I* object_ = nullptr;
  std::shared_ptr<engine::detail::Liveness> liveness_;
};

}  // namespace Tarnwick::Utility
