#pragma once
// MagicCamera: the camera's body. A click turns it to its next side (front, top, back, left,
// bottom, right, front again), playing "<from>_to_<to>" on its rotation animator; nothing
// can be used for a second while it turns. Its global animator shakes it.
#include "engine/core/Ref.h"
#include "puzzles/magiccamera/AssembleMagicCameraPuzzleSystem3D.h"
#include "puzzles/magiccamera/MagicCameraObject.h"

namespace engine {
class Animator;
}

namespace Roadmoor {

class MagicCamera : public MagicCameraObject {
 public:
  using CubeSide = AssembleMagicCameraPuzzleSystem3D::CubeSide;
  static constexpr float TURN_SECONDS = 1.0f;

  // Set in the editor.
  engine::Ref<engine::Animator> rotationAnimator;
  engine::Ref<engine::Animator> globalAnimator;

  [[nodiscard]] CubeSide currentPosition() const { return _currentPosition; }
  // A value past the last side stores front.
  void SetCurrentPosition(int side);

  void RotateCamera();
  // Flies the body to "FloatingCameraTargetTransform", then enables its legacy animation.
  void FloatInFrontOfFace();

 protected:
  void Awake() override;

 private:
  void EnableAnimation();

  CubeSide _currentPosition = CubeSide::front;
};

}  // namespace Roadmoor
