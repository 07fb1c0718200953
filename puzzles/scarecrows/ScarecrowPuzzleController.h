#pragma once
// ScarecrowPuzzleController: the scarecrow puzzle of the field. The car's window crank turns
// the scarecrow of the quadrant the car is in (measured against CarPlaceholder, the
// quadrant's first unwon one counting down from its index) and every unwon one already
// facing its parent; stopping the crank locks every scarecrow then facing. The first lock
// sends "ScarecrowLocked", the third "LastScarecrow". All four Won: the crows move to their
// new root, the ending camera becomes main and the puzzle is solved.
//   StartPuzzle       Initialize: cameras, the crank "Crank" (its "Rotate" and "Stop" clips
//                     removed: the puzzle drives it), the car, "Particles", "CrowSystem",
//                     the scarecrows by index, then one click on the crank (it turns)
//   UpdatePuzzle      hints by idle time, then the turning while the crank turns
//   SolvePuzzleSystem the base's solve, the crank let go, the car's particles stopped, the
//                     field view hidden when the puzzle was skipped
// Hints: "VernHintTimeout" and "HinttextTimeout" before the crank is first used, then
// "FirstTimeout", "SecondTimeout" and "ThirdTimeout" after it; 20 s after a crank use, 25 s
// after a hint. A missing crank or crow system, or not four scarecrows, is logged once.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "puzzles/scarecrows/Scarecrow.h"
#include "puzzles/scarecrows/SplitViewRenderMethod.h"

namespace engine {
class Animation;
class Camera;
namespace audio {
class SoundEventEmitter;
}
}  // namespace engine

namespace Roadmoor {

class RegisteredCamera;
class RegisteredInteractable;

class ScarecrowPuzzleController : public RegisteredPuzzleSystem {
 public:
  static constexpr float HINT_CHECK = 10.0f;    // the timer's value that sends the next hint
  static constexpr float AFTER_HINT = -15.0f;   // 25 s to the next
  static constexpr float AFTER_CRANK = -10.0f;  // 20 s to the next
  static constexpr float CROW_SCALE = 4.0f;

  // Set in the editor.
  engine::Ref<engine::Camera> windmillCameraRT, windmillCameraVP;
  engine::Ref<engine::Node> CarPlaceholder;
  engine::Ref<engine::Node> Windmill;  // not read
  float speed = 0.2f;                  // radians per second
  engine::Ref<engine::Node> newCrowTransform;
  engine::Ref<engine::Animation> endingAnim;
  std::string _crowCrySoundEmitter = "Window";
  std::string _crowCrySoundEvent = "event:/ride_1/sd/various/crow_cry";
  std::string _scarecrowSpinSoundEvent = "event:/ride_1/sd/puzzle/scarecrow_move";
  std::string _scarecrowDownSoundEvent = "event:/ride_1/sd/puzzle/scarecrow_down";
  std::string _scarecrowUpSoundEvent = "event:/ride_1/sd/puzzle/scarecrow_up";
  SplitViewRenderMethod activatedRenderMethod = SplitViewRenderMethod::ViewportAdjustment;

  // Found at start.
  engine::Ref<engine::Node> CarModel, CarParticles, crowSystem;
  engine::Ref<engine::Animation> CrankAnimation;
  std::vector<engine::Ref<Scarecrow>> scareCrows;
  engine::Ref<RegisteredCamera> playerCamera, playerCameraRT, EndingCamera;
  engine::Ref<engine::Camera> environmentCamera;
  engine::Ref<RegisteredInteractable> windowCrank;

  // Run time.
  bool active = false;  // the field view is shown
  int numScarecrowsLocked = 0;
  bool isSpinning = false;
  int stupidtyCounter = 0;
  float stupidityTimer = 0.0f;
  bool skipPuzzle = true;  // cleared by a real solve

  void StartPuzzle() override { Initialize(); }
  void UpdatePuzzle() override;
  void SolvePuzzleSystem() override;

  void Initialize();
  // The crank's click: turning or still.
  void WindowCrankSpin();
  void CheckForSolve();
  void ShowScareCrowPuzzle(SplitViewRenderMethod renderMethod);
  void HideScareCrowPuzzle();

  // The quadrant of the car around CarPlaceholder; -1 without the car or the placeholder.
  [[nodiscard]] int CarQuadrant() const;
  // The quadrant of a horizontal direction against the controller's horizontal right axis.
  [[nodiscard]] static int Quadrant(engine::Vector2 toCar, engine::Vector2 right);
  [[nodiscard]] static float AngleDir(engine::Vector2 a, engine::Vector2 b) { return a.y * b.x - a.x * b.y; }

  void PlayScarecrowLeanSound(engine::audio::SoundEventEmitter* emitter, bool isUp) const;
  void PlayScarecrowSpinSound(engine::audio::SoundEventEmitter* emitter, bool isRotating) const;

 private:
  void GetCameras();
  void GetInteractables();
  void UpdateHints(float dt);
  void Turn(float angle);
  void CrankUsed();
  void PlayCrank(const char* state) const;
};

}  // namespace Roadmoor
