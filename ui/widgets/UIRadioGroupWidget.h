#pragma once
// UIRadioGroupWidget: a titled group of toggle widgets.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/UIToggleWidget.h"

namespace Roadmoor {

class UIRadioGroupWidget : public engine::Component {
 public:
  // Writes the title text when a title label is set.
  void SetTitle(std::string p_title) {
    titleText = std::move(p_title);
    if (auto* t = title.Get()) t->SetText(titleText);
  }

  engine::Ref<engine::text::TextMesh> title;
  std::string titleText;
  engine::Ref<engine::ToggleGroup> group;
  std::vector<engine::Ref<UIToggleWidget>> toggles;
};

}  // namespace Roadmoor
