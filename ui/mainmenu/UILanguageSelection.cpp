/*
 * Turns the package's language codes into toggle widgets in one pass at Start, using the rect that
 * Awake takes from widgetRoot. After that only the widgets' handlers run, sharing lastActiveToggle
 * to know which one to switch off.
 */
#include "ui/mainmenu/UILanguageSelection.h"

#include "engine/core/Log.h"
#include "engine/data/SceneManager.h"
#include "engine/loc/LocalizationPackage.h"

namespace Roadmoor {

void UILanguageSelection::Awake() {
  if (auto* root = widgetRoot.Get()) rootRect = root->GetComponent<engine::RectTransform>();
}

void UILanguageSelection::Start() { Build(); }

void UILanguageSelection::Build() {
  using Package = engine::loc::LocalizationPackage;
  const std::vector<std::string> codes = Package::GetAllLanguagesCode();
  UIToggleWidget* first = firstWidget.Get();
  auto* firstRect = first ? first->GetComponent<engine::RectTransform>() : nullptr;
  // Checked before the loop, so a missing reference or an empty code list leaves the scene
  // untouched.
  if (codes.empty() || !first || !firstRect || !rootRect || !widgetRoot) {
    engine::Log::Error("List can not be empty!", this);
    return;
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    UIToggleWidget* widget = first;
    if (i > 0) {
      engine::Node* copy = engine::SceneManager::Instantiate(first->node(), widgetRoot.Get());
      widget = copy ? copy->GetComponent<UIToggleWidget>() : nullptr;
      if (!widget) {
        engine::Log::Error("List can not be empty!", this);
        return;
      }
    }
    const bool current = codes[i] == Package::CurrentLanguageCode();
    const engine::Ref<UIToggleWidget> self(widget);
    widget->SetupToggle(current, Package::GetLanguageFromCode(codes[i]),
                        UIToggleWidget::EngineBoolEvent::Listener::Keyed(
                            widget, [owner = engine::Ref<UILanguageSelection>(this), self](bool isOn) {
                              if (!isOn || !owner || !self) return;
                              // Switching the previous widget off may call its own handler, which
                              // returns at once on isOn false. Without the self comparison,
                              // turning the same widget on again would switch it off.
                              if (auto* previous = owner->lastActiveToggle.Get(); previous && previous != self.Get())
                                previous->SetIsToggleOn(false);
                              owner->lastActiveToggle = self;
                            }));
    if (current) lastActiveToggle = self;
    selectableItems.push_back(self);
  }
  // Height comes from the first widget alone, with no spacing: 5 languages at height 40 give 200.
  rootRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                      static_cast<float>(codes.size()) * firstRect->rect().height);
}

}  // namespace Roadmoor
