#pragma once
// TypeSpecificFindableReference<T>: the first active object of kind T in the loaded scenes,
// found on first use and again whenever the one found is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Cindervale::Utility {

template <class T>
class TypeSpecificFindableReference {
 public:
  [[nodiscard]] T* reference() {
    if (!_reference) Find();
    return _reference.Get();
  }

  // Takes the first active T, in creation order, when none is held; none when there is none.
  void Find() {
    if (_reference) return;
    engine::World* world = engine::World::TryCurrent();
    if (!world) return;
    world->ForEachComponent([this](engine::Component& component) {
      if (_reference || !component.IsAlive() || !component.node().activeInHierarchy()) return;
      const engine::Scene* scene = component.node().scene();
      if (scene && !scene->isLoaded()) return;
      if (auto* found = dynamic_cast<T*>(&component)) _reference = found;
    });
  }

 protected:
  engine::Ref<T> _reference;
};

}  // namespace Cindervale::Utility
