/*
 * Builds a list of widgets in Start, using the rect that Awake takes from widgetRoot. Each item
 * goes through SetupToggle in order, with isFirst true for index 0 only.
 */
#include "ui/widgets/UIRadiostyleSelection.h"

#include "engine/core/Log.h"
#include "engine/data/SceneManager.h"

namespace Roadmoor {

void UIRadiostyleSelection::Awake() {
  if (auto* root = widgetRoot.Get()) rectTransform_ = root->GetComponent<engine::RectTransform>();
}

void UIRadiostyleSelection::SetupToggle(UIToggleWidget&, const std::string&, bool) {}

void UIRadiostyleSelection::Start() {
  UIToggleWidget* first = firstWidget.Get();
  auto* firstRect = first ? first->GetComponent<engine::RectTransform>() : nullptr;
  if (selectableItems.empty() || !first || !firstRect || !rectTransform_) {
    engine::Log::Error("List can not be empty!", this);
    return;
  }
  for (std::size_t i = 0; i < selectableItems.size(); ++i) {
    UIToggleWidget* widget = first;
    // Three items make two copies. The template has already been through SetupToggle when it is
    // copied, so a subclass must set whatever differs between entries.
    if (i > 0) {
      engine::Node* copy = engine::SceneManager::Instantiate(first->node(), &rectTransform_->node());
      widget = copy ? copy->GetComponent<UIToggleWidget>() : nullptr;
      if (!widget) {
        engine::Log::Error("List can not be empty!", this);
        return;
      }
    }
    SetupToggle(*widget, selectableItems[i], i == 0);
  }
  // Reached only when every widget was built: three items with a template 40 high give 120.
  rectTransform_->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                            static_cast<float>(selectableItems.size()) * firstRect->rect().height);
}

}  // namespace Roadmoor
