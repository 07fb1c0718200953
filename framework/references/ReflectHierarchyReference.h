#pragma once
// ReflectHierarchyReference<T, R>: registers a hierarchy reference type R (a
// HierarchyReferenceBase<T> or a class derived from it) with its two fields, so content
// writes it as {"transformReference": {"ref": id}, "hierarchyPath": "/Car/Dash"}.
#include <string>

#include "engine/data/Reflection.h"
#include "framework/references/HierarchyReferenceBase.h"

namespace Cindervale::Utility {

template <class T, class R = HierarchyReferenceBase<T>>
engine::TypeBuilder<R>& ReflectHierarchyReference(std::string name) {
  return engine::Reflect<R>(std::move(name))
      .Field("transformReference", static_cast<engine::Ref<T> R::*>(&R::transformReference))
      .Field("hierarchyPath", static_cast<std::string R::*>(&R::hierarchyPath));
}

}  // namespace Cindervale::Utility
