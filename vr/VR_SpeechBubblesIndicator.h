#pragma once
// VR_SpeechBubblesIndicator: the image on the VR subtitle panel that points towards the
// current speaker. In the physics step it slides towards the speaker's point, is pushed from
// the inside of the panel out to its edge and kept within the panel's bounds (the panel's
// half size plus its own), and rolls to face the edge it sits on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class VR_SpeechBubblesIndicator : public engine::Component {
 public:
  engine::Ref<engine::Node> speakersIndicatorTarget;
  float indicatorsMoveSpeed = 7.0f;
  float indicatorsRotationSpeed = 7.0f;
  float indicatorsOffset = 4.0f;  // how far inside the edges a point is pushed out
  float panelRightBound = 0.0f;
  float panelLeftBound = 0.0f;
  float panelTopBound = 0.0f;
  float panelBottomBound = 0.0f;
  bool isActive = true;

  // Shows or hides the image on its node.
  void SetImageEnabled(bool enabled);

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void Move(float step);
  void Rotate(float step);
};

}  // namespace Roadmoor
