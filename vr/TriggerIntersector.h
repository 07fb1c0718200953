#pragma once
// TriggerIntersector: how deep its node's collider (a trigger) sits inside solid colliders.
// In each fixed step the list of touched colliders is emptied first (FixedUpdate) and then
// filled from the physics step's trigger reports, solid colliders only (frame step 3). Every
// frame (Update) the depth is the largest penetration of the own collider into a listed one,
// and isInTrigger follows whether the list is empty; each change raises OnIsInTriggerChanged.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"

namespace Roadmoor::VR {

class TriggerIntersector : public engine::Component {
 public:
  static constexpr std::size_t INITIAL_CAPACITY = 4;

  float maxIntersectionDepth = 0.1f;  // metres at which the normalised depth reaches 1
  engine::Event<bool> OnIsInTriggerChanged;

  [[nodiscard]] bool isInTrigger() const { return isInTrigger_; }
  [[nodiscard]] float intersectionDistance() const { return intersectionDistance_; }
  [[nodiscard]] float normalizedIntersectionDistance() const { return normalizedIntersectionDistance_; }

  static void Describe(engine::TypeBuilder<TriggerIntersector>& t) {
    t.Field("maxIntersectionDepth", &TriggerIntersector::maxIntersectionDepth, 0.1f);
  }

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnTriggerStay(engine::Collider& other);
  void SetInTrigger(bool inTrigger);

  engine::Ref<engine::Collider> collider_;
  std::vector<engine::Ref<engine::Collider>> touching_;
  bool isInTrigger_ = false;
  float intersectionDistance_ = 0.0f;
  float normalizedIntersectionDistance_ = 0.0f;
};

}  // namespace Roadmoor::VR
