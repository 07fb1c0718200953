#pragma once
// ActivateOnVisible: switches a target on when its node's renderer becomes visible to a
// camera, and off again when it becomes invisible to all of them if deactivateOnInvisible
// (visibility changes arrive in frame step 7). The target is its own node, the listed mesh
// renderers or the listed components. A cooldown counts from cdTimer, which starts at 0, in
// game time, so nothing toggles in the first `cooldown` seconds; noRepeat gives the
// component's own enabled flag the state it toggled to, so it stops hearing once it has
// switched the target off.
//   Awake  a node without a renderer logs one error: it never becomes visible
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Roadmoor {

class ActivateOnVisible : public engine::Component {
 public:
  enum class TargetingMode { sceneNode = 0, meshRenderer = 1, script = 2 };
  enum class RepeatMode { repeat = 0, cooldown = 1, noRepeat = 2 };

  // Set in the editor.
  TargetingMode targetingMode = TargetingMode::sceneNode;
  std::vector<engine::Ref<engine::Component>> targetScripts;
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
  bool deactivateOnInvisible = false;
  RepeatMode repeatMode = RepeatMode::repeat;
  float cooldown = 0.0f;

  // Run time: game time of the last toggle.
  float cdTimer = 0.0f;

  void ToggleState(bool targetState);

 protected:
  void Awake() override;
  void OnBecameVisible() override { ToggleState(true); }
  void OnBecameInvisible() override {
    if (deactivateOnInvisible) ToggleState(false);
  }
};

}  // namespace Roadmoor
