#pragma once
// MustardMontePuzzle: the shell game. Three bottles on three coasters, one of them the right
// bottle; the bottles are swapped, then the player clicks the coaster under the right one.
// A right answer solves; a wrong one sends "FirstWrong", "SecondWrong" or "ThirdWrong" and
// ends the attempt unsolved, so the story can comment and start it again. Each attempt after
// a wrong answer is slower and shorter (wrongGuesses divides both the speed and the count).
//   StartPuzzle   coasters looked up ("Mustard1" left, "Mustard2" middle, "Mustard3" right),
//                 reset, fade back from the hologram, shuffle sound, shuffle after 1.1 s
//   shuffle       puzzleIterations / wrongGuesses + 1 swaps, each its own routine; a swap
//                 plays a move on the two bottles and exchanges their RightBottle flags,
//                 their places stay; the answers are wired to the coasters only afterwards
//   answer        coasters off, the wrong bottles fade out over 1 s, the end after 1.1 s
// A missing coaster stays unset and is skipped; fewer than two bottles make no swap.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "puzzles/shellgame/MustardBottle.h"

namespace engine {
class Animation;
class Node;
namespace audio {
class SoundEventEmitter;
}
}  // namespace engine

namespace Roadmoor {

class RegisteredInteractable;

class MustardMontePuzzle : public RegisteredPuzzleSystem {
 public:
  static constexpr float START_DELAY = 1.1f;
  static constexpr float END_DELAY = 1.1f;
  static constexpr float SWAP_INTERVAL = 0.8f;  // at animation speed 1

  // Set in the editor.
  std::vector<engine::Ref<MustardBottle>> bottles;
  std::vector<engine::Ref<engine::Node>> startTransforms;  // not read
  int puzzleIterations = 15;
  engine::Ref<engine::Animation> SetupAnimatedObject;  // not read
  float speed = 1.0f;
  engine::Ref<engine::audio::SoundEventEmitter> _fadeSoundEmitter;
  engine::Ref<engine::audio::SoundEventEmitter> _moveSoundEmitter;
  std::string _fadeToHoloSoundEvent = "event:/ride_3/sd/puzzle/mustard_monte/mustard_disappear";
  std::string _moveSoundEventFast = "event:/ride_3/sd/puzzle/mustard_monte/mustard_move_fast";
  std::string _moveSoundEventMedium = "event:/ride_3/sd/puzzle/mustard_monte/mustard_move_medium";
  std::string _moveSoundEventSlow = "event:/ride_3/sd/puzzle/mustard_monte/mustard_move_slow";
  // 1 plus the wrong answers since the last solve; kept from attempt to attempt.
  int wrongGuesses = 1;

  engine::Ref<RegisteredInteractable> LeftCoaster, MiddleCoaster, RightCoaster;
  int currentIteration = -1;
  bool FadeFromHolo = false;
  bool FadeToHolo = false;

  void StartPuzzle() override;
  // Runs the fades.
  void UpdatePuzzle() override;
  // Coasters off, then the base's solve.
  void SolvePuzzleSystem() override;

  void SetCoasterState(bool state);
  void ResetPuzzle();
  void SwitchBottles();
  void RightAnswer();
  void WrongAnswer();

  engine::Routine IterateNextShuffle();
  engine::Routine StartWithDelay(float time);
  engine::Routine SolveWithDelay(float time);
  engine::Routine ProceedWithoutSolveEnumerator(float time);

  // The move state a bottle plays when swapped from its place with one at the other's place;
  // empty for the same place.
  [[nodiscard]] static const char* MoveState(MustardBottle::MustardPlace own, MustardBottle::MustardPlace other);

 private:
  // The counts and speeds divide by it; content could hold 0.
  [[nodiscard]] int Slowdown() const { return wrongGuesses > 0 ? wrongGuesses : 1; }
  [[nodiscard]] RegisteredInteractable* CoasterAt(MustardBottle::MustardPlace place) const;
  void ArmCoasters();
  void PlaySound(const engine::Ref<engine::audio::SoundEventEmitter>& emitter, const std::string& event) const;
  void SendPuzzleEvent(const std::string& eventName) const;
  // Fades every bottle but the right one by `delta`; false once one has reached the end.
  bool FadeWrongBottles(float delta);

  bool tooFewBottlesLogged_ = false;
};

}  // namespace Roadmoor
