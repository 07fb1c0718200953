#pragma once
// UILookAtItemDisplay: the 3D model of the look-at screen. On a flat screen a camera renders
// the models, on the layer "LookAt", into a texture a raw image shows; in VR the models
// stand in front of the player on the layer "UI". The look-at screen calls it:
//   Init        once, at the screen's initialisation
//   InstantiateLookAtObjects_AfterAllScenesLoaded
//               once, when the scene loader finishes: every model of the ride, switched off
//   Show, Hide  at every showing and hiding: the look-at light, the texture, the rotation
//   OnUpdate    each frame while the screen is on top (frame step 4): the rotation
// Interactables or items that appear after the models were made get none.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "interaction/lookat/LookAtModelObjectList.h"
#include "interaction/lookat/UILookAtItemDisplay_LightingController.h"
#include "interaction/lookat/UILookAtItemDisplay_RenderTexture.h"
#include "interaction/lookat/UILookAtItemDisplay_Rotation.h"
#include "interaction/lookat/UILookAtItemDisplay_RotatorInput.h"

namespace Roadmoor {

class InputService;
class InventoryItemCollection;

class UILookAtItemDisplay : public engine::Component {
 public:
  // Set in the editor. The rotators come before the rotation, so the rotation's grips are
  // cleaned up while the rotators still exist.
  std::vector<UILookAtItemDisplay_RotatorInput> rotatorInputs;
  UILookAtItemDisplay_Rotation rotationHandler;
  engine::Ref<engine::RawImage> rawImage;
  engine::Ref<engine::Camera> renderTextureCamera;
  engine::Ref<engine::Node> objectContainer;
  std::shared_ptr<InventoryItemCollection> availableInventoryItems;

  // Run time.
  int lookAtLayerID = -1;
  engine::Ref<InputService> _inputService;
  LookAtModelObjectList lookAtModelObjectList;
  UILookAtItemDisplay_LightingController lightingController;
  UILookAtItemDisplay_RenderTexture renderTexture;

  // A build list without the layer "LookAt" logs an error; the models then keep their layer.
  void Init();
  void InstantiateLookAtObjects_AfterAllScenesLoaded();
  void Show();
  // The shown model stays on until the next EnableObjectWithName.
  void Hide();
  void OnUpdate();
  void EnableObjectWithName(std::string_view objectName) {
    lookAtModelObjectList.EnableFirstObjectWithGivenName(objectName);
  }
  // In VR the shown model itself; otherwise (or with none shown) the container.
  [[nodiscard]] engine::Node* GetRotatableTransform() const;

  // A debugging text of the tree: depth dashes, "> name | pos: (x, y, z)" and a line break,
  // then each active child one level deeper (inactive children are always left out).
  static std::string LogHierarchy(const engine::Node& parent, int depth, bool onlyActiveObjects);

 protected:
  void OnDestroy() override { rotationHandler.CleanupRotation(); }
};

}  // namespace Roadmoor
