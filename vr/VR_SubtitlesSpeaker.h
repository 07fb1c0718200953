#pragma once
// VR_SubtitlesSpeaker: on a speaking character. Enabled, it gives the subtitle panel's
// speaker indicator its point unless another speaker holds it; disabled, it takes the
// indicator back when it holds it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class VR_SpeechBubblesIndicator;

class VR_SubtitlesSpeaker : public engine::Component {
 public:
  engine::Ref<engine::Node> indicatorsTarget;
  engine::Ref<VR_SpeechBubblesIndicator> indicator;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Roadmoor
