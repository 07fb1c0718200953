#pragma once
// CutscenePuzzlePartController: goes on with a cutscene sequence after an animation. Trigger
// (bound in the editor) fires the animator trigger, then, once more than waitForAnim seconds
// have passed on the general hub (UpdateManager, frame step 4), asks the controller for its
// next part; the controller refuses while a part is being started.
//   OnDestroy  the step leaves the hub
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzles/cutscene/CutscenePuzzleController.h"

namespace Roadmoor {

class CutscenePuzzlePartController : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<engine::Animator> animator;
  std::string triggerName;
  float waitForAnim = 1.0f;
  engine::Ref<CutscenePuzzleController> controller;

  // Run time.
  float timePassed = 0.0f;

  void Trigger();
  // The wait's step on the general hub.
  void WaitStep();

 protected:
  void OnDestroy() override;

 private:
  void StopWaiting();
};

}  // namespace Roadmoor
