#pragma once
// OXR_Setup_GameScene: a game scene's setup. In VR it hands the scene's user interface the
// container and template of the VR interaction markers. The pause, skip and fast-forward
// operations are bound to controller buttons in the scene.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/data/NodeTemplate.h"
#include "framework/references/TypeSpecificFindableReference.h"
#include "platform/GameplayCheatsController.h"
#include "ui/UIInteractableController.h"
#include "ui/UIManager.h"
#include "vr/OXR_SceneSetup.h"

namespace Roadmoor::VR {

class OXR_Setup_GameScene : public OXR_SceneSetup {
 public:
  engine::Ref<engine::Node> interactionMarkerContainer;
  std::shared_ptr<engine::NodeTemplate> xrMarkerTemplate;  // an OXR_InteractableCanvas

  void FindReferences() override;
  void OpenPauseMenu();
  void SkipNode();
  void FastForward();

  static void Describe(engine::TypeBuilder<OXR_Setup_GameScene>& t) {
    t.Field("interactionMarkerContainer", &OXR_Setup_GameScene::interactionMarkerContainer)
        .Field("xrMarkerTemplate", &OXR_Setup_GameScene::xrMarkerTemplate);
  }

 private:
  Cindervale::Utility::TypeSpecificFindableReference<UIManager> uiManager_;
  Cindervale::Utility::TypeSpecificFindableReference<UI::UIInteractableController> interactableController_;
  Cindervale::Utility::TypeSpecificFindableReference<GameplayCheatsController> cheatsController_;
};

}  // namespace Roadmoor::VR
