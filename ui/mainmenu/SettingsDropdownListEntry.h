#pragma once
// SettingsDropdownListEntry: one line of a settings list screen, on the entry template: its
// toggle, its label and the term component that translates the label.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loc/Localize.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Toggle.h"

namespace Roadmoor {

class SettingsDropdownListEntry : public engine::Component {
 public:
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::text::TextMesh> text;
  engine::Ref<engine::loc::Localize> localize;
};

}  // namespace Roadmoor
