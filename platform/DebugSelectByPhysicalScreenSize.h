#pragma once
// DebugSelectByPhysicalScreenSize: picks one of two scene nodes by the device's physical
// screen size, when it is made: the screen's width (or height) in pixels over its dots per
// inch, in centimetres; a threshold at or below that size chooses selectOverThreshhold,
// else selectUnderThreshhold. The chosen node is then enabled, disabled or left; the other
// is disabled and/or destroyed when asked. Others read selectedSceneNode.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class DebugSelectByPhysicalScreenSize : public engine::Component {
 public:
  enum class DimensionToCheck : std::int32_t { Horizontal = 0, Vertical = 1 };
  enum class SetSelectedState : std::int32_t { noChange = 0, enable = 1, disable = 2 };

  DimensionToCheck check = DimensionToCheck::Horizontal;
  float threshhold = 0.0f;
  engine::Ref<engine::Node> selectUnderThreshhold;
  engine::Ref<engine::Node> selectOverThreshhold;
  engine::Ref<engine::Node> selectedSceneNode;
  SetSelectedState actionOnSelected = SetSelectedState::noChange;
  bool disableOther = false;
  bool deleteOther = false;

  // The screen's size along `check` in centimetres; a density of 0 counts as the default.
  [[nodiscard]] float PhysicalScreenSize() const;

  static void Describe(engine::TypeBuilder<DebugSelectByPhysicalScreenSize>& t);

 protected:
  void Awake() override;
};

}  // namespace Roadmoor
