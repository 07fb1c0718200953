#pragma once
// MagicCameraPart: a part of the camera, lying in the glove box (its original parent) until
// it flies onto a side of the body, to the node "<objectName>_<side>", where the tape
// "StickyTape_<objectName>_<side>" shows; its ghost flies it back. A part whose target node
// is missing does not fly: one error names the node and nothing changes. At the solve it
// places itself at "<objectName>_<correctSide>" (where it is, when that node is missing).
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "puzzles/magiccamera/AssembleMagicCameraPuzzleSystem3D.h"
#include "puzzles/magiccamera/MagicCameraObject.h"

namespace engine {
class MeshRenderer;
class Node;
}  // namespace engine

namespace Roadmoor {

class HoloObject;

class MagicCameraPart : public MagicCameraObject {
 public:
  using CubeSide = AssembleMagicCameraPuzzleSystem3D::CubeSide;
  static constexpr float SHAKE_SECONDS = 0.5f;

  // Set in the editor.
  std::string objectName;
  engine::Ref<HoloObject> holoObject;
  std::string onAttachedSoundEvent, onDetachedSoundEvent;
  CubeSide correctSide = CubeSide::front;

  bool isOnGloveBox = true;
  std::optional<CubeSide> currentSide;
  engine::Ref<engine::MeshRenderer> activeStickyTape;
  engine::Ref<engine::Node> originalParent;

  void OnClick();
  void MoveObject(bool isDetaching);
  // Its original parent when on a side, else its place on the side facing the player.
  [[nodiscard]] engine::Node* GetTargetTransform() const;
  void OnMovementEnded();
  void ShakeCamera();
  void InstaPlaceInTheRightSpot();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The name of the place GetTargetTransform looks for on the glove box.
  [[nodiscard]] std::string TargetName() const;
  void ShowGhost() const;
};

}  // namespace Roadmoor
