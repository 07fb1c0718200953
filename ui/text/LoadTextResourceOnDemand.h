#pragma once
// LoadTextResourceOnDemand: while enabled, a label shows the build version text, its size
// scaled by the render resolution's factor; disabled, it is empty at its own size again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Persistence {
class SettingsService;
}

namespace Roadmoor {

class LoadTextResourceOnDemand : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<Tarnwick::Persistence::SettingsService> settingsService;
  int defaultSize = 0;  // the label's size when last enabled

  static void Describe(engine::TypeBuilder<LoadTextResourceOnDemand>& t) {
    t.Field("text", &LoadTextResourceOnDemand::text);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Roadmoor
