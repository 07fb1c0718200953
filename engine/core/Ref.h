#pragma once
// Ref<T>: how code holds a scene object across frames. Tests false once the object is
// destroyed; dereferencing a dead Ref throws MissingReferenceError (program misuse, caught
// and logged by the engine around every callback). MissingComponentError lives beside it.
#include <compare>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class MissingReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A component that needs another on its node found none (program misuse or a broken scene,
// thrown at creation and logged by the engine like every escaping exception).
class MissingComponentError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit like a pointer
  Ref(T* object)          // NOLINT
      : liveness_(object ? object->liveness() : nullptr), object_(object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other)  // NOLINT
      : liveness_(other.liveness_), object_(other.object_) {}

  [[nodiscard]] T* Get() const { return liveness_ && liveness_->alive ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) throw MissingReferenceError("The object of type reference has been destroyed or was never set");
    return *object;
  }

  // Identity of the object referred to, dead or alive.
  friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

  // Narrows to a derived type; empty when the object is of another type or dead.
  template <class U>
  [[nodiscard]] Ref<U> As() const {
    Ref<U> result;
    if (auto* u = dynamic_cast<U*>(Get())) result = Ref<U>(u);
    return result;
  }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<detail::Liveness> liveness_;
  T* object_ = nullptr;
};

}  // namespace engine
