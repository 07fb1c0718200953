#pragma once
// SceneReference: a scene named by its path in the build list, as scene sets hold them.
// In files: {"scenePath": "Scenes/MainMenu.json"}; an empty path names no scene.
#include <string>

#include "engine/data/Reflection.h"

namespace Tarnwick::Services {

struct SceneReference {
  std::string scenePath;

  static void Describe(engine::TypeBuilder<SceneReference>& t) {
    t.Field("scenePath", &SceneReference::scenePath);
  }
};

}  // namespace Tarnwick::Services
