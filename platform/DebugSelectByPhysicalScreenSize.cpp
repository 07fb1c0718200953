/*
 * Works out a physical length from pixels and density, and uses it once, in Awake, to pick a node
 * and set the state of both candidates. The choice is stored before either node is changed, and
 * either may be unset. DebugToggleStatsOverlayState reads the stored choice in its Start, so it
 * has to be made by then.
 */
#include "platform/DebugSelectByPhysicalScreenSize.h"

#include "engine/app/Screen.h"
#include "framework/quality/DeviceScreenUtility.h"

namespace Roadmoor {

float DebugSelectByPhysicalScreenSize::PhysicalScreenSize() const {
  const float pixels = static_cast<float>(check == DimensionToCheck::Horizontal ? engine::Screen::width()
                                                                                  : engine::Screen::height());
  float dpi = engine::Screen::dpi();
  // Guards the division below against a density of zero or less.
  if (dpi <= 0.0f) dpi = Tarnwick::Utility::DeviceScreenUtility::defaultDPI;
  // 2.54 centimetres make an inch: 1920 pixels at 160 dots per inch are 12 inches, or 30.48 cm.
  return pixels / dpi * 2.54f;
}

void DebugSelectByPhysicalScreenSize::Awake() {
  const bool over = threshhold <= PhysicalScreenSize();
  selectedSceneNode = over ? selectOverThreshhold : selectUnderThreshhold;
  engine::Node* other = over ? selectUnderThreshhold.Get() : selectOverThreshhold.Get();
  if (engine::Node* chosen = selectedSceneNode.Get()) {
    if (actionOnSelected == SetSelectedState::enable) chosen->SetActive(true);
    if (actionOnSelected == SetSelectedState::disable) chosen->SetActive(false);
  }
  if (other && disableOther) other->SetActive(false);
  // Independent of disableOther: with both set the node is switched off first, then destroyed.
  if (other && deleteOther) engine::Object::Destroy(other);
}

void DebugSelectByPhysicalScreenSize::Describe(engine::TypeBuilder<DebugSelectByPhysicalScreenSize>& t) {
  t.Field("check", &DebugSelectByPhysicalScreenSize::check)
      .Field("threshhold", &DebugSelectByPhysicalScreenSize::threshhold)
      .Field("selectUnderThreshhold", &DebugSelectByPhysicalScreenSize::selectUnderThreshhold)
      .Field("selectOverThreshhold", &DebugSelectByPhysicalScreenSize::selectOverThreshhold)
      .Field("actionOnSelected", &DebugSelectByPhysicalScreenSize::actionOnSelected)
      .Field("disableOther", &DebugSelectByPhysicalScreenSize::disableOther)
      .Field("deleteOther", &DebugSelectByPhysicalScreenSize::deleteOther);
}

}  // namespace Roadmoor
