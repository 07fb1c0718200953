#pragma once
// UIRadiostyleSelection: a vertical list of toggle widgets built at its first frame start
// from one template: the first item uses firstWidget itself, every further item a copy of it
// under widgetRoot; widgetRoot then becomes as high as the items together. A list that
// cannot be built logs "List can not be empty!" and keeps the widgets built so far.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/UIToggleWidget.h"

namespace Roadmoor {

class UIRadiostyleSelection : public engine::Component {
 public:
  engine::Ref<engine::Node> widgetRoot;
  engine::Ref<UIToggleWidget> firstWidget;
  std::vector<std::string> selectableItems;
  engine::Event<> OnItemSelected{"UIRadiostyleSelection.OnItemSelected"};
  engine::Ref<engine::ToggleGroup> group;

 protected:
  void Awake() override;
  void Start() override;
  // Sets up one entry's widget; nothing here, for subclasses.
  virtual void SetupToggle(UIToggleWidget& widget, const std::string& item, bool isFirst);

 private:
  engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace Roadmoor
