#pragma once
// AutoDetectGraphicalQuality: chooses the graphics quality on a first start. StartDetect
// runs the detection only where the device capabilities allow it, the settings still have
// it pending and VR is off (never on this build's devices); otherwise it reports completion
// at once. A detection clears the pending flag first, so an interrupted one is not
// repeated, and shows its cover screen; then, as a routine:
//   1. loads the test scenes additively, in order, each to its end;
//   2. searches by halving for the most demanding test case that still reaches the target
//      frame rate, measuring each case it tries for 2.5 s of game time (Measure);
//   3. unloads the test scenes, last first;
//   4. writes the settings, hides the cover and reports.
// In the narrowing a case at exactly the target counts as fast enough; the final choice of
// the upper case needs a rate above the target. The lowest case is chosen when nothing
// better is, with the warning for the main menu. With no case in the device's quality range
// nothing is measured or applied (one error); the routine still unloads, writes and reports.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "flow/scenes/SceneReference.h"
#include "framework/settings/SettingsService.h"
#include "presentation/quality/AutoDetectTestCase.h"

namespace Roadmoor {

class AutoDetectGraphicalQuality : public engine::Component {
 public:
  static constexpr float MEASURE_SECONDS = 2.5f;

  // Runs onFinished once, at once or when the detection has ended.
  void StartDetect(std::function<void()> onFinished);

  // The frame rate of a measurement: the better of the smoothed and the last frame time,
  // each with a millionth of a second added (a frame time of 0 reads 1000000).
  [[nodiscard]] static int MeasuredFps(float smoothDeltaTime, float deltaTime);

  std::vector<Tarnwick::Services::SceneReference> scenes;
  // The cover shown while the detection runs.
  engine::Ref<engine::Node> screenGO;
  int fpsTarget = 30;
  int fpsTargetVR = 90;
  engine::Ref<Tarnwick::Persistence::SettingsService> settingsService;
  std::function<void()> onFinished;

 protected:
  void Awake() override;

 private:
  engine::Routine Detect();
  engine::Routine ProcessTestCase();
  engine::Routine Measure(std::vector<AutoDetectTestCase>& cases, int i);
  void Finish();
  void ShowScreen(bool visible);
};

}  // namespace Roadmoor
