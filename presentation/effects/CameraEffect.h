#pragma once
// CameraEffect: an effect shown by the camera: the post-processing volume's weight, the
// intensities of some lights (scaled towards relativeIntensity) and a registered camera's
// field of view (eased from fovBase to fovValue), each driven by the shaped level while the
// application plays. At creation the volume takes the quality level's post-processing
// permissions and the lights' intensities are recorded; a light without a record, a missing
// volume or camera is skipped.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "presentation/effects/Effect.h"

namespace Roadmoor {

class CameraEffect : public Effect {
 public:
  // Set in the editor.
  bool enablePostFX = false;
  engine::Ref<engine::PostProcessVolume> volume;
  bool fovActive = false;
  std::string cameraName;
  float fovBase = 60.0f;
  float fovValue = 60.0f;
  bool adjustLights = false;
  std::vector<engine::Ref<engine::Light>> lights;
  float relativeIntensity = 1.0f;

  // Run time: each entry of lights with its intensity when recorded (a missing one as null),
  // in the same order, so a frame finds a light's record without a search.
  std::vector<std::pair<const engine::Light*, float>> originalLightIntensities;
  engine::Ref<RegisteredCamera> registeredCamera;

  void Evaluate(float activeCurveEvaluated) override;

 protected:
  void Awake() override;

 private:
  [[nodiscard]] const float* RecordedIntensity(std::size_t index, const engine::Light& light) const;
};

}  // namespace Roadmoor
