#pragma once
// EngineTimePauser: the pause model's hold on time itself (hard pause only): pause sets the
// engine's time scale to 0, resume sets it to 1.
#include "engine/core/Time.h"
#include "framework/updates/IPausable.h"

namespace Roadmoor {

class EngineTimePauser : public IPausable {
 public:
  void OnPause() override { engine::Time::SetTimeScale(0.0f); }
  void OnResume() override { engine::Time::SetTimeScale(1.0f); }
};

}  // namespace Roadmoor
