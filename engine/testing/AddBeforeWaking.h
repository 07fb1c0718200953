#pragma once
// AddBeforeWaking: adds T to a node with its editor fields set before it wakes, as a scene
// file would have them.
#include "engine/core/Node.h"

namespace engine::testing {

template <class T, class Setup>
T& AddBeforeWaking(Node& node, Setup&& setup) {
  const bool active = node.activeSelf();
  node.SetActive(false);
  T& component = node.AddComponent<T>();
  setup(component);
  node.SetActive(active);
  return component;
}

}  // namespace engine::testing
