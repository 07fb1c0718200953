#pragma once
// ResetCars: puts traffic back where it started. At creation it takes its followers (the
// list set in the editor, or every follower below it), remembers each one's position and
// enabled state, moves it forward by a random 0 to startPositionMaxJitter, and keeps the
// first ActivateOnVisible below each (or none) with its enabled state. Reset (wired in the
// editor) gives every follower, from the last to the first, its remembered position plus a
// new jitter, its remembered state, and its activation component its remembered state.
// Entries stay by index: follower i owns activation component i; a missing follower is
// skipped and one without an activation component is reset alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/splines/SplineFollower.h"
#include "interaction/behaviours/ActivateOnVisible.h"

namespace Roadmoor {

class ResetCars : public engine::Component {
 public:
  enum class ListMode { manual = 0, getFromChildren = 1 };

  void Reset();

  static void Describe(engine::TypeBuilder<ResetCars>& t);

  ListMode listMode = ListMode::manual;
  std::vector<engine::Ref<engine::splines::SplineFollower>> splineControllers;
  float startPositionMaxJitter = 0.1f;

  // Taken at creation, one entry per follower.
  std::vector<float> startPositions;
  std::vector<bool> startState;
  std::vector<engine::Ref<ActivateOnVisible>> activationScripts;
  std::vector<bool> activationScriptsStartState;

 protected:
  void Awake() override;

 private:
  [[nodiscard]] float Jitter() const;
};

}  // namespace Roadmoor
