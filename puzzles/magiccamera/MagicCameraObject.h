#pragma once
// MagicCameraObject: the body, a part or a ghost of the camera assembly, a close-up
// selectable. At creation it finds the scene's puzzle, its own movement handler and the
// audio service, and (when none is set) its own outline; in the flat game hover and
// selection switch the outline on and off.
#include "engine/core/Ref.h"
#include "puzzles/selection/IZETOHighlightable.h"
#include "puzzles/selection/ZETOSelectable.h"

namespace engine {
class HighlightEffect;
}

namespace Roadmoor {

class AssembleMagicCameraPuzzleSystem3D;
class ObjectMovementHandler;
class SoundService;

class MagicCameraObject : public ZETOSelectable, public IZETOHighlightable {
 public:
  // Set in the editor.
  engine::Ref<engine::HighlightEffect> outlineHighlight;

  engine::Ref<AssembleMagicCameraPuzzleSystem3D> puzzleSystem;
  engine::Ref<ObjectMovementHandler> objectMovementHandler;
  engine::Ref<SoundService> soundService;

  engine::HighlightEffect* OutlineHighlight() override { return outlineHighlight.Get(); }
  void SetOutline(bool on);

 protected:
  void Awake() override;

 private:
  void OutlineOn() { SetOutline(true); }
  void OutlineOff() { SetOutline(false); }
};

}  // namespace Roadmoor
