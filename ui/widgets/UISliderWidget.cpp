#include "ui/widgets/UISliderWidget.h"

#include <fmt/format.h>

namespace Roadmoor {

namespace {

engine::Delegate<void(float)> Listener(UISliderWidget* widget) {
  return {widget, &UISliderWidget::OnSliderValueChanged};
}

}  // namespace

void UISliderWidget::Awake() {
  if (auto* text = numericLabel.Get()) text->SetText("booh");
  if (auto* s = slider.Get()) {
    OnSliderValueChanged(s->value());
    s->onValueChanged += Listener(this);
  }
}

void UISliderWidget::OnDestroy() {
  if (auto* s = slider.Get()) s->onValueChanged -= Listener(this);
}

void UISliderWidget::OnSliderValueChanged(float value) {
  if (auto* text = numericLabel.Get()) text->SetText(fmt::format("{}", value));
  // An empty range stands at its start rather than at no number at all.
  percentageValue = maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
  onSliderValueChanged.Invoke(valueAsPercentage ? percentageValue : value);
}

}  // namespace Roadmoor
