#pragma once
// UILanguageSelection: a plain list of the package's languages, one toggle widget each,
// built at its first frame: the first language on firstWidget, every further one on a copy
// of it under widgetRoot, the current language turned on. Turning a widget on turns the
// previous one off. widgetRoot becomes as high as the widgets together. Choosing here
// changes no setting. A list that cannot be built logs "List can not be empty!".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UIToggleWidget.h"

namespace Roadmoor {

class UILanguageSelection : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rootRect;
  engine::Ref<engine::Node> widgetRoot;
  engine::Ref<UIToggleWidget> firstWidget;
  engine::Ref<UIToggleWidget> lastActiveToggle;
  std::vector<engine::Ref<UIToggleWidget>> selectableItems;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Build();
};

}  // namespace Roadmoor
