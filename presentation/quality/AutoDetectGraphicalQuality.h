#pragma once
// AutoDetectGraphicalQuality: chooses the graphics quality on a first start. StartDetect
// runs the detection only where the device capabilities allow it, the settings still have
// it pending and VR is off (never on this build's devices); otherwise it reports completion
// at once. A detection clears the pending flag first, so an interrupted one is not
// repeated, shows its cover screen and, when it ends, writes the settings and reports.
// The measuring itself (test scenes, frame-rate search) belongs to the detection's own
// work still to come; until then a detection ends in the frame it starts.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

class AutoDetectGraphicalQuality : public engine::Component {
 public:
  // Runs onFinished once, at once or when the detection has ended.
  void StartDetect(std::function<void()> onFinished);

  // The cover shown while the detection runs.
  engine::Ref<engine::Node> screenGO;
  engine::Ref<Tarnwick::Persistence::SettingsService> settingsService;
  std::function<void()> onFinished;

 protected:
  void Awake() override;

 private:
  engine::Routine Detect();
  void Finish();
  void ShowScreen(bool visible);
};

}  // namespace Roadmoor
