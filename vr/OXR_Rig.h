#pragma once
// OXR_Rig: the one VR rig. It registers itself as staticRig at creation when the VR flag is
// on (a flat screen has none) and reads as absent once destroyed. The ghost hands' fade is
// kept as a value until the hands exist.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "vr/AlphaFade.h"
#include "vr/OXRBlackBackgroundBox.h"

namespace Roadmoor::VR {

class OXR_Rig : public engine::Component {
 public:
  static inline engine::Ref<OXR_Rig> staticRig;

  // Fades the ghost hands in (active) or out over fadeDuration seconds of unscaled time.
  void FadeHandsActive(bool active, float fadeDuration);
  [[nodiscard]] float handsAlpha() const { return handsFade_.alpha(); }

  engine::Ref<OXRBlackBackgroundBox> blackBackgroundBox;
  engine::Ref<engine::Node> cameraRoot;

 protected:
  void Awake() override;

 private:
  AlphaFade handsFade_;
};

}  // namespace Roadmoor::VR
