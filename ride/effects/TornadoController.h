#pragma once
// TornadoController: moves a tornado across the landscape by two normalised controls,
// distance (-1 near .. 1 far) and sideways (-1 left .. 1 right), inside limits given in this
// node's local space. On the general hub while enabled, the tornado glides toward its
// point by clamp(frame time, 0, 1) of the remaining way per frame. The setters only store; a
// value that is not finite is refused with one warning.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class TornadoController : public engine::Component {
 public:
  void SetDistance(float d) { Store(distance, d, "a distance"); }
  void SetSideways(float s) { Store(sideways, s, "a sideways position"); }
  void SetDistanceVariationLimit(float l) { Store(distanceVariationLimit, l, "a distance variation limit"); }

  // pos = (sideways, 0, distance) to a point in this node's local space.
  [[nodiscard]] engine::Vector3 NormalizedPositionToLocalPosition(const engine::Vector3& pos) const;
  // The editor's check: places the tornado on its point at once.
  bool ValidatePosition(float f);
  void OnUpdate();

  engine::Ref<engine::Node> tornadoTransform;
  float distance = 0.0f;
  float sideways = 0.0f;
  float distanceVariationLimit = 1.0f;
  float offsetY = 0.0f;
  engine::Vector2 distanceLimits{0.0f};      // nearest and farthest local z
  engine::Vector2 sidewaysLimitsNear{0.0f};  // leftmost and rightmost local x, nearest
  engine::Vector2 sidewaysLimitsFar{0.0f};   // and farthest

  engine::Vector3 visualizedPositionLS{0.0f};
  engine::Vector3 visualizedPositionWS{0.0f};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Store(float& field, float value, const char* what);
  void UpdateTarget();
};

}  // namespace Roadmoor
