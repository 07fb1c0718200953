#pragma once
// OutsideInteractionPuzzle: a scene outside the car. The view switches to an outside camera
// that a spline follower carries along (a light brightening as it goes); at the spline's end
// the named interactables become usable, and the narrative event finishInteraction ends the
// interaction, after an optional timeline.
//   StartPuzzle          the camera registered under outsideCam's name becomes main (with
//                        the VR transition); in VR the follower is put at the end and the
//                        driver hidden, else the follower plays; interactions muted and the
//                        crosshair hidden; finishInteraction listened to; the light's
//                        intensity remembered
//   UpdatePuzzle         below the end: the light at remembered × relative position; at the
//                        end: the light at the remembered intensity, interactions unmuted
//                        and the crosshair shown, the named interactables usable (names
//                        without one skipped), atSplinesEnd; nothing after that
//   OnFinishInteraction  without a timeline: solves (the listener stays); with one: the
//                        listener removed, interactions muted and the crosshair hidden,
//                        "LockedBox"'s node off, the timeline played as a cutscene on
//                        "SubtitleDirector", whose end solves (EndPuzzle)
// The solve pops every mute the puzzle pushed and has not popped and shows the crosshair,
// so the interactions are as they were before the start whichever way it ended; a finish
// once solved does nothing. A missing light is skipped.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/timeline/TimelineAsset.h"
#include "puzzles/RegisteredPuzzleSystem.h"

namespace engine {
class Light;
class Node;
namespace splines {
class SplineFollower;
}
}  // namespace engine

namespace Roadmoor {

class NarrativeSystemManager;
class RegisteredCamera;

class OutsideInteractionPuzzle : public RegisteredPuzzleSystem {
 public:
  static constexpr const char* LOCKED_BOX = "LockedBox";
  static constexpr const char* SUBTITLE_DIRECTOR = "SubtitleDirector";

  // Set in the editor.
  engine::Ref<RegisteredCamera> outsideCam;
  engine::Ref<engine::splines::SplineFollower> splineController;
  std::vector<std::string> interactables;
  std::string finishInteraction;
  engine::Ref<engine::Light> lightOnAlongSpline;
  engine::TimelineAssetPtr timelineBeforeSolve;
  engine::Ref<engine::Node> driverContainer;

  // Run time.
  float lightOriginalIntensity = 0.0f;
  bool atSplinesEnd = false;

  void StartPuzzle() override;
  void UpdatePuzzle() override;
  void OnFinishInteraction(const std::string& eventName);
  void EndPuzzle() { SolvePuzzleSystem(); }
  // Pops the puzzle's mutes first.
  void SolvePuzzleSystem() override;

 protected:
  void OnDestroy() override;

 private:
  void Mute();
  void Unmute();
  void Listen(bool listen);

  int mutes_ = 0;  // pushed by this puzzle and not popped yet
  engine::Ref<NarrativeSystemManager> hub_;
};

}  // namespace Roadmoor
