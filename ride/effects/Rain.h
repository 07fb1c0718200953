#pragma once
// Rain: rotating rain drums, an alpha-cutoff material that thins the rain as its intensity
// falls, and a rotator turned so that the rain falls with the wind. While its intensity is
// above 0 it updates on the general hub (which runs through pauses), enabled or not: only
// the intensity decides. Its setters take one float so content can drive them.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Roadmoor {

class Rain : public engine::Component {
 public:
  // intensity := value; the cutoff follows; on an active node the hub subscription follows.
  // A value that is not finite is refused with one warning (by every setter).
  void ApplyIntensity(float controlValue);
  void ApplySpeed(float controlValue);
  void ApplyDirection(float controlValue);
  // The editor's field checks: apply the current values.
  bool ValidateIntensity(float input);
  bool ValidateDirection(float input);

  // One (0, 0, r) per drum, r uniform in -1..1.
  void GenerateDrumRotations();
  void CheckStartStopUpdating();
  // The rotator looks at the rain's position + the turned forward x windSpeed + (0, -1, 0).
  void UpdateDirection();
  void OnUpdate();

  engine::Ref<engine::Node> rainRotator;
  std::vector<engine::Ref<engine::Node>> rainDrums;
  float drumRotationSpeed = 1.0f;
  std::shared_ptr<engine::Material> rainMaterial;
  float minClip = 0.333f;  // cutoff at full intensity
  float maxClip = 0.85f;   // cutoff at none
  float intensity = 1.0f;
  float rainDirection = 0.0f;  // fraction of a full turn
  float windSpeed = 1.0f;

  bool isUpdating = false;
  std::vector<engine::Vector3> rainDrumRotation;

 protected:
  void Awake() override { GenerateDrumRotations(); }
  void OnEnable() override { CheckStartStopUpdating(); }
  void OnDisable() override { CheckStartStopUpdating(); }
  void OnDestroy() override;
};

}  // namespace Roadmoor
