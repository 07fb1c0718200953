#pragma once
// OXR_GhostHand: one of the rig's hand meshes, faded in and out through its material's
// "_Alpha" on scaled time: the fade waits one frame, then steps once a frame (frame step 5).
// A fade asked for while the hand's node is inactive is dropped, not deferred. Apart from the
// fade, "_AlphaToRim" makes the hand ghostly (only its rim shows) while it sinks into scene
// geometry. The mesh's node is on exactly while the application has focus.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "engine/render/Renderer.h"

namespace Roadmoor::VR {

class OXR_GhostHand : public engine::Component {
 public:
  engine::Ref<engine::Renderer> meshRenderer;
  float seconds = 0.5f;  // the hand's own fade time
  float ghostValue = 0.0f;
  bool isVisible = true;

  // Fades in or out over seconds, or over fadeDuration.
  void SetVisible(bool visible) { FadeVisible(visible, seconds); }
  void FadeVisible(bool visible, float fadeDuration);
  // Fades towards isVisible over fadeDuration seconds, replacing a running fade.
  void StartInterpolation(float fadeDuration);
  // 0: solid, 1: only the rim.
  void SetGhost(float t);
  // The material's "_Alpha"; the hand's last faded value without a material.
  [[nodiscard]] float alpha() const;

  static void Describe(engine::TypeBuilder<OXR_GhostHand>& t) {
    t.Field("meshRenderer", &OXR_GhostHand::meshRenderer)
        .Field("seconds", &OXR_GhostHand::seconds, 0.5f)
        .Field("isVisible", &OXR_GhostHand::isVisible, true);
  }

 protected:
  void OnApplicationFocus(bool hasFocus) override;

 private:
  engine::Routine Fade(float target, float duration);
  void SetAlpha(float alpha);

  float alpha_ = 1.0f;
  engine::RoutineHandle fade_;
};

}  // namespace Roadmoor::VR
