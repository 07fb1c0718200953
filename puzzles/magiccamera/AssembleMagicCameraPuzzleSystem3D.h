#pragma once
// AssembleMagicCameraPuzzleSystem3D: the camera assembled from parts in the glove box,
// played through the close-up selection kit. Clicking the body turns its next side towards
// the player; clicking a part flies it onto the side facing the player (or shakes the body
// when the rule refuses it) and leaves a ghost in the glove box that flies it back. It
// solves once every part sits on its correct side; then the parts snap into their places,
// the controller is told, and OnSolved tidies up, in that order (the order they subscribed
// to onPuzzleSolved). It tells the story nothing and saves nothing. While the puzzle runs
// the car rig stands at the origin; the solve puts it back.
// Every sound plays on the emitter named _soundEmitter; nothing without it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "interaction/movement/ObjectMovementSettings.h"
#include "puzzles/RegisteredPuzzleSystem.h"

namespace engine {
class Node;
}

namespace Roadmoor {

class InputService;
class MagicCamera;
class MagicCameraPart;
class SoundService;

class AssembleMagicCameraPuzzleSystem3D : public RegisteredPuzzleSystem {
 public:
  enum class CubeSide { front = 0, top = 1, back = 2, left = 3, bottom = 4, right = 5 };
  static constexpr int SIDE_COUNT = 6;
  enum class PuzzleType { onlyCorrectPlace = 0, allObjectsInAllPlaces = 1 };
  enum class SelectionType { Direct = 0, GhostObjects = 1 };
  struct Side {
    CubeSide side = CubeSide::front;
    bool isTaken = false;
  };

  // Set in the editor.
  engine::Ref<MagicCamera> magicCamera;
  ObjectMovementSettings movementSettings;
  PuzzleType puzzleType = PuzzleType::onlyCorrectPlace;
  SelectionType selectionType = SelectionType::GhostObjects;
  std::string cameraShakeSoundEvent = "event:/ride_2/sd/puzzle/wrong_answer";
  std::string puzzleSolvedSoundEvent = "event:/ride_2/sd/puzzle/solved";
  std::string cameraRotateSoundEvent = "event:/ride_2/sd/puzzle/box_move";
  std::string _soundEmitter = "AssembledCamera";
  engine::Ref<engine::Node> carRig;

  engine::Vector3 _originalCarPosition{0.0f};
  engine::Quaternion _originalCarRotation = engine::QuaternionIdentity();
  std::vector<engine::Ref<MagicCameraPart>> _cameraParts;
  std::vector<Side> _sides = DefaultSides();

  void StartPuzzle() override;
  void UpdatePuzzle() override {}

  // Every part on its correct side.
  [[nodiscard]] bool PuzzleSolved() const;
  void SetAllObjectsInteractable(bool value);
  // Hands control back: the body and what may be used of each part; with a part given, the
  // kit selects it (on the glove box) or its ghost (on a side).
  void SelGloveBoxInteractables(MagicCameraPart* currentPart);
  [[nodiscard]] Side& GetSide(CubeSide side);
  // The side facing the player.
  [[nodiscard]] Side& ActiveSide();
  void TeleportCar(const engine::Vector3& position, const engine::Quaternion& rotation);
  void PlaySound(const std::string& event) const;

  // Waits, then SelGloveBoxInteractables(none): control returns after a turn or a shake.
  static engine::Routine HandBackAfter(float seconds, engine::Ref<AssembleMagicCameraPuzzleSystem3D> puzzle);
  [[nodiscard]] static const char* SideName(CubeSide side);
  [[nodiscard]] static std::vector<Side> DefaultSides();

 private:
  void OnSolved();

  engine::Ref<InputService> inputService_;
  engine::Ref<SoundService> soundService_;
  bool solvedBound_ = false;
};

}  // namespace Roadmoor
