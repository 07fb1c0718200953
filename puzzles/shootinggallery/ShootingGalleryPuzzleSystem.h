#pragma once
// ShootingGalleryPuzzleSystem: a fairground shooting gallery. Once started it sets its targets
// in motion one after another, in list order, intervalBetweenObjectSpawn seconds apart, over
// `iterations` passes; each hit scores the target's points. It never solves itself and sends
// nothing: the story goes on by the events that reach the puzzle's start node.
//   flat   the hit label shows the target's points at its screen point, the sum label (shown
//          from the first hit on) the total
//   VR     a popup shows the points at the target and hands them to the score board later
// The gallery's crosshair shows while a target is hovered and hides whenever the player-choice
// panel opens.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/RegisteredPuzzleSystem.h"

namespace engine {
class Animation;
class Camera;
class Node;
class NodeTemplate;
class RectTransform;
namespace audio {
class SoundEventEmitter;
}
namespace text {
class TextMesh;
}
}  // namespace engine

namespace Roadmoor {

class Shootable;
class UIPlayerChoicesController;

class ShootingGalleryPuzzleSystem : public RegisteredPuzzleSystem {
 public:
  static constexpr float POPUP_SCALE_PER_DISTANCE = 0.1f;

  // Set in the editor.
  std::vector<engine::Ref<Shootable>> movableObjectsInOrder;
  int iterations = 0;
  float intervalBetweenObjectSpawn = 0.0f;
  engine::Ref<engine::text::TextMesh> scoreSumText;
  engine::Ref<engine::text::TextMesh> objectScore;
  engine::Ref<engine::RectTransform> puzzleCanvas;
  engine::Ref<engine::RectTransform> scoreContainer;
  engine::Ref<engine::Animation> scoreAnimation;
  engine::Ref<engine::Node> shootingCroshair;
  std::shared_ptr<engine::NodeTemplate> popupTemplate;
  std::string _spawnSoundEvent;
  std::string _shootSoundEvent;

  engine::RoutineHandle spawnRoutine;
  engine::Ref<Shootable> currentShootable;
  float currentScore = 0.0f;
  bool firstObjectShot = false;

  void StartPuzzle() override { Initialize(); }
  void UpdatePuzzle() override {}

  void SetObjectInMotion(int index);
  void Addpoints(Shootable& shootable);
  engine::Routine SpawnObjectsRoutine();
  void PlayShootableSound(engine::audio::SoundEventEmitter* emitter, const std::string& event) const;
  void ShowCrosshair(bool shown);

  // The camera manager's main camera; null without one.
  [[nodiscard]] static engine::Camera* mainCamera();
  [[nodiscard]] const std::string& SpawnSoundEvent() const { return _spawnSoundEvent; }
  [[nodiscard]] const std::string& ShootSoundEvent() const { return _shootSoundEvent; }

 protected:
  void OnDestroy() override;

 private:
  void Initialize();
  void HideCrosshair() { ShowCrosshair(false); }
  void AddpointsInVR(const Shootable& shootable);
  void AddpointsOnScreen(const Shootable& shootable);
  void ListenToChoicePanel(bool listen);

  engine::Ref<UIPlayerChoicesController> choicePanel_;
};

}  // namespace Roadmoor
