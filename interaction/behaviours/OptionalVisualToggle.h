#pragma once
// OptionalVisualToggle: shows ToggleOffImage exactly while a toggle of the user interface is
// off; the toggle calls OnToggleChanged through an event wired in the editor.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Roadmoor {

class OptionalVisualToggle : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<engine::Image> ToggleOffImage;

  void OnToggleChanged(bool enabled) {
    if (ToggleOffImage) ToggleOffImage->SetEnabled(!enabled);
  }
};

}  // namespace Roadmoor
