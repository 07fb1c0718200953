#pragma once
// SystemInformation: at start its text shows the screen's diagonal in whole inches, its dots
// per inch and its size in pixels, one line each.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Text.h"

namespace Roadmoor {

class SystemInformation : public engine::Component {
 public:
  engine::Ref<engine::Text> ScreenInformation;

  static void Describe(engine::TypeBuilder<SystemInformation>& t) {
    t.Field("ScreenInformation", &SystemInformation::ScreenInformation);
  }

 protected:
  void Start() override;
};

}  // namespace Roadmoor
