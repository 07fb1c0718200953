#pragma once
// Component look-ups on a scene node.
#include "engine/core/Node.h"

template <class T>
bool HasComponent(const engine::Node& node) {
  return node.GetComponent<T>() != nullptr;
}

// The node's component of kind T, added when it has none.
template <class T>
T& AddOrGetComponent(engine::Node& node) {
  if (T* existing = node.GetComponent<T>()) return *existing;
  return node.AddComponent<T>();
}
