#pragma once
// XboxEngagementScreen: the console's "press any key" screen. Any key going down marks the
// main menu's first initialisation and asks the scene service for the main menu, held for
// activation and behind the loading screen (a request while a load runs is dropped there).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/scenes/SceneSet.h"

namespace Roadmoor {

class XboxEngagementScreen : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> hintTextGroup;
  std::shared_ptr<Tarnwick::Services::SceneSet> mainmenuSceneSet;

  static void Describe(engine::TypeBuilder<XboxEngagementScreen>& t) {
    t.Field("hintTextGroup", &XboxEngagementScreen::hintTextGroup)
        .Field("mainmenuSceneSet", &XboxEngagementScreen::mainmenuSceneSet);
  }

 protected:
  void Update() override;
};

}  // namespace Roadmoor
