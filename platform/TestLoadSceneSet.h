#pragma once
// TestLoadSceneSet: LoadScene asks the scene service to load sceneSet behind the loading
// screen without holding its activation. Without the service, or without a set, nothing.
#include <memory>

#include "engine/core/Component.h"
#include "flow/scenes/SceneManagementService.h"
#include "flow/scenes/SceneSet.h"

namespace Roadmoor {

class TestLoadSceneSet : public engine::Component {
 public:
  // Set in the editor.
  std::shared_ptr<Tarnwick::Services::SceneSet> sceneSet;

  void LoadScene();
};

}  // namespace Roadmoor
