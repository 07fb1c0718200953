#pragma once
// HoloObject: the ghost a part leaves in the glove box while it sits on a side; a click flies
// the part back and hides the ghost. Hidden and not usable from the scene's start.
#include "engine/core/Ref.h"
#include "puzzles/magiccamera/MagicCameraObject.h"

namespace Roadmoor {

class MagicCameraPart;

class HoloObject : public MagicCameraObject {
 public:
  // Set in the editor.
  engine::Ref<MagicCameraPart> boundCameraPart;

  void OnHoloObjectClicked();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Roadmoor
