#pragma once
// IsLoaded: whether the scene of that content path is loaded now.
#include "engine/data/SceneManager.h"

namespace engine::testing {

inline bool IsLoaded(const char* path) {
  const Scene* scene = SceneManager::GetSceneByPath(path);
  return scene && scene->isLoaded();
}

}  // namespace engine::testing
