#pragma once
// OXR_GhostHand: one of the rig's hand meshes, faded in and out through its material's
// "_Alpha" on scaled time: the fade waits one frame, then steps once a frame (frame step 5).
// A hand on an inactive node does not fade. The hand's input, ghosting and focus handling
// come with the hands' own work.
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
  bool isVisible = true;

  // Fades towards isVisible over fadeDuration seconds.
  void StartInterpolation(float fadeDuration);
  // The material's "_Alpha"; the hand's last faded value without a material.
  [[nodiscard]] float alpha() const;

  static void Describe(engine::TypeBuilder<OXR_GhostHand>& t) {
    t.Field("meshRenderer", &OXR_GhostHand::meshRenderer)
        .Field("seconds", &OXR_GhostHand::seconds, 0.5f)
        .Field("isVisible", &OXR_GhostHand::isVisible, true);
  }

 private:
  engine::Routine Fade(float target, float duration);
  void SetAlpha(float alpha);

  float alpha_ = 1.0f;
  engine::RoutineHandle fade_;
};

}  // namespace Roadmoor::VR
