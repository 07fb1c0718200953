#pragma once
// UISliderWidget: a slider with a number label. Every value v of the slider shows v in the
// number label and raises onSliderValueChanged with the share of the widget's range it
// stands at (valueAsPercentage; 0 for an empty range) or with v itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Slider.h"
#include "framework/events/FloatEvent.h"

namespace Roadmoor {

class UISliderWidget : public engine::Component {
 public:
  void OnSliderValueChanged(float value);

  std::string labelText = "Label";
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool valueAsPercentage = true;
  float percentageValue = 0.0f;
  Tarnwick::Utility::FloatEvent onSliderValueChanged{"UISliderWidget.onSliderValueChanged"};
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::text::TextMesh> descriptiveLabel, numericLabel;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Roadmoor
