#pragma once
// PlaceholderPuzzleSystem: stands in for a puzzle whose mechanics are not built. It shows
// the placeholder overlay (handed over by the controller before the start) with its title
// (the node's name when empty), its description ("(Insert puzzle description here)" when
// empty) and either a countdown of secondsToSolve (autoSolve) or a solve button. Each frame
// of the general hub the countdown runs and the time label shows it with one decimal; the
// puzzle solves at zero, on the button, or when the player's interaction action went down
// this frame in either mode. Without an overlay nothing is shown and it still solves.
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "puzzles/RegisteredPuzzleSystem.h"

namespace Roadmoor {

class InputService;
class PuzzlePlaceholderUI;

class PlaceholderPuzzleSystem : public RegisteredPuzzleSystem {
 public:
  // Set in the editor.
  std::string title;
  std::string description;
  bool autoSolve = true;
  float secondsToSolve = 10;

  // Seconds left.
  float timer = 0;

  void SetUIReference(PuzzlePlaceholderUI* uiRef);
  void StartPuzzle() override;
  void UpdatePuzzle() override;
  // Hides the overlay, then solves; once per start, however many ask in one frame.
  void Solve();

 private:
  void ShowTime(float seconds);

  engine::Ref<PuzzlePlaceholderUI> _ui;
  bool _solvedSinceStart = false;
  engine::Ref<InputService> inputService;
};

}  // namespace Roadmoor
