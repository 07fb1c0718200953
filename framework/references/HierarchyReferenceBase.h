#pragma once
// HierarchyReferenceBase<T>: a reference to a component of kind T (or, as HierarchyReference,
// to a scene node itself) that also keeps the path of its node, "/Car/Dash/Lamp", so that
// FindReference can find it again by that path among the active nodes of the loaded scenes
// once the reference itself is missing.
#include <string>
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Cindervale::Utility {

// The first active node at `path` ("/root/child/...") in the loaded scenes; null if none.
engine::Node* FindActiveNodeByPath(std::string_view path);

template <class T>
class HierarchyReferenceBase {
 public:
  [[nodiscard]] bool hasReference() const { return static_cast<bool>(transformReference); }
  [[nodiscard]] bool hasPath() const { return !hierarchyPath.empty(); }

  // Looks the node up by hierarchyPath when the reference is missing; its T may be none.
  void FindReference() {
    if (hasReference()) return;
    if (engine::Node* node = FindActiveNodeByPath(hierarchyPath)) transformReference = KindOf(*node);
  }

  void SetTransform(T* reference) {
    transformReference = reference;
    FindPath();
  }

  // "/" and the node names from the root down to the referenced one's node.
  void FindPath() {
    if (T* reference = transformReference.Get()) hierarchyPath = NodeOf(*reference).Path();
  }

  engine::Ref<T> transformReference;
  std::string hierarchyPath;

 private:
  static T* KindOf(engine::Node& node) {
    if constexpr (std::is_same_v<T, engine::Node>) {
      return &node;
    } else {
      return node.GetComponent<T>();
    }
  }
  static engine::Node& NodeOf(T& reference) {
    if constexpr (std::is_same_v<T, engine::Node>) {
      return reference;
    } else {
      return reference.node();
    }
  }
};

// The reference to a scene node (its transform).
using HierarchyReference = HierarchyReferenceBase<engine::Node>;

}  // namespace Cindervale::Utility
