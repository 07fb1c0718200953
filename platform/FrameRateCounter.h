#pragma once
// FrameRateCounter: a smoothed frame rate, shown as a whole number. While enabled, a step of
// the general hub takes 1 % of this frame's rate (1 / (unscaled frame time + 0.001)) and
// 99 % of the previous one; the text changes only when the whole number does, which marks a
// change; the mark is cleared _framerateDumpCooldown seconds after the first change it holds. The text is emptied when
// the counter is made.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Text.h"

namespace Roadmoor {

class FrameRateCounter : public engine::Component {
 public:
  engine::Ref<engine::Text> _frameRateText;
  bool _dumpFramerateToLog = false;
  float _framerateDumpCooldown = 5.0f;
  float frameRate = 0.0f;
  float lastFrameRate = 0.0f;
  int lastFrameRateInt = 0;
  float _lastFrameRateDumpTime = 0.0f;
  bool _framerateHasChanged = false;

  void OnUpdate();

  static void Describe(engine::TypeBuilder<FrameRateCounter>& t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Roadmoor
