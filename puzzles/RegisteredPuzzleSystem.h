#pragma once
// RegisteredPuzzleSystem: the base of every puzzle of a ride, kept in the scene-object
// registry under its node's name so the narrative graph starts it by name (through the
// PuzzleSystemController). While running, its OnUpdate hangs on the general hub
// (UpdateManager, frame step 4), which keeps running while the game is paused.
//   StartPuzzleSystem   StartPuzzle, then hooks OnUpdate, then raises onPuzzleStarted
//   SolvePuzzleSystem   sets IsPuzzleSolved for good, raises onPuzzleSolved, unhooks
//   ProceedWithoutSolve only unhooks: not solved, nobody is told
//   FastForwardPuzzle   skips the puzzle; by default solves it
// Overrides of SolvePuzzleSystem tidy up first and then call this base.
#include "engine/data/BoundEvent.h"
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

class RegisteredPuzzleSystem : public RegisteredAssetBase<RegisteredPuzzleSystem> {
 public:
  // Set in the editor; the controller adds itself to onPuzzleSolved.
  engine::BoundEvent<> onPuzzleStarted;
  engine::BoundEvent<> onPuzzleSolved;

  virtual void ProceedWithoutSolve();
  virtual void SolvePuzzleSystem();
  virtual void StartPuzzle() = 0;
  virtual void UpdatePuzzle() = 0;
  virtual void FastForwardPuzzle() { SolvePuzzleSystem(); }

  // The only way a puzzle is started.
  void StartPuzzleSystem();
  // The per-frame hook on the general hub.
  void OnUpdate() { UpdatePuzzle(); }

  // Already true while onPuzzleSolved runs; never reset, also not by a restart.
  [[nodiscard]] bool IsPuzzleSolved() const { return _isPuzzleSolved; }

 private:
  void Hook();
  void Unhook();

  bool _isPuzzleSolved = false;
};

}  // namespace Roadmoor
