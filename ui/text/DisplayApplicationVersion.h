#pragma once
// DisplayApplicationVersion: when enabled, a label shows the application's version through
// the term "Settings.Extras.Version" (its "{0}" is the version).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Text.h"

namespace Roadmoor {

class DisplayApplicationVersion : public engine::Component {
 public:
  engine::Ref<engine::Text> text;

  static void Describe(engine::TypeBuilder<DisplayApplicationVersion>& t) {
    t.Field("text", &DisplayApplicationVersion::text);
  }

 protected:
  void OnEnable() override;
};

}  // namespace Roadmoor
