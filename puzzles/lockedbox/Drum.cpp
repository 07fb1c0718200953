/*
 * Turns a drum by clicks and, separately, spins it for the finale. Neither motion has a loop of
 * its own: StartRotation and StartManyEyesRotation add a step method to the puzzle's
 * onUpdatePuzzle, and the step takes itself off when done. A finished turn updates _current and
 * then asks the puzzle to check for a solution. Initialize must have found the puzzle first, since
 * it supplies angles, times and side count.
 */
#include "puzzles/lockedbox/Drum.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "puzzles/lockedbox/OpenBoxPuzzleSystemV2.h"

namespace Roadmoor {

namespace {

engine::Quaternion AboutX(float degrees) { return glm::angleAxis(glm::radians(degrees), engine::Vector3(1, 0, 0)); }

// The four face lists may differ in length, so a side beyond the end of one is skipped.
void Show(const std::vector<engine::Ref<engine::Node>>& faces, std::size_t side, bool active) {
  if (side < faces.size())
    if (engine::Node* face = faces[side].Get()) face->SetActive(active);
}

}  // namespace

void Drum::Initialize() {
  OpenBoxPuzzleSystemV2* puzzle = puzzleSystem.Get();
  if (!puzzle) return;
  rotationTime = puzzle->rotationTime;
  rotationAngle = puzzle->rotationAngle;
  correct = static_cast<int>(correctIcon);
  const int sides = puzzle->sidesProDrum;
  _current = static_cast<int>(currentIcon);
  // An icon outside the puzzle's side count is brought into range: with 6 sides, icon 7 starts at
  // 0, and a negative value starts at 5.
  if (_current >= sides) _current = 0;
  if (_current < 0) _current = sides - 1;
  // The flag takes the result of the registration, so a refused one is tried again at the next
  // Initialize.
  if (!unhighlightRegistered_)
    unhighlightRegistered_ = puzzle->RegisterNarrativeListener(UnhighlightEvent(), {this, &Drum::OnUnhighlight});
  if (!clickBound_) {
    puzzle->onPuzzleSolved.AddListener({this, &Drum::DeregisterUnhighlight});
    onClicked.AddListener({this, &Drum::OnClick});
    clickBound_ = true;
  }
  puzzleStarted = true;
}

void Drum::OnDestroy() { DeregisterUnhighlight(); }

void Drum::DeregisterUnhighlight() {
  // Reached both on solving and on destruction; the flag lets just the first of them deregister.
  if (!unhighlightRegistered_) return;
  unhighlightRegistered_ = false;
  if (OpenBoxPuzzleSystemV2* puzzle = puzzleSystem.Get())
    puzzle->DeregisterNarrativeListener(UnhighlightEvent(), {this, &Drum::OnUnhighlight});
}

void Drum::OnUnhighlight(const std::string& /*eventName*/) { SetGlow(false); }

void Drum::OnClick() {
  OpenBoxPuzzleSystemV2* puzzle = puzzleSystem.Get();
  if (isRotating || !puzzle) return;
  if (puzzle->lasClickedElement.Get() != this) {
    Pick();
    clicksInaRow = 0;
    return;
  }
  // The picking click sets the count to 0, and the next eight find 0 to 7 and turn. The one after
  // finds 8, picks the drum again, resets the count and still turns. Clicks are counted even when
  // StartRotation refuses because the drums cannot turn.
  if (clicksInaRow > CLICKS_BEFORE_PICKED_AGAIN) {
    Pick();
    clicksInaRow = 0;
  }
  StartRotation();
  ++clicksInaRow;
}

void Drum::Pick() {
  OpenBoxPuzzleSystemV2& puzzle = *puzzleSystem;
  puzzle.lasClickedElement = this;
  puzzle.SendPuzzleEvent(objectName);
  // The glows are reset first, then this drum's is lit; the other way round the reset could take
  // it away again.
  puzzle.ResetDrumGlows();
  SetGlow(true);
}

void Drum::StartRotation() {
  OpenBoxPuzzleSystemV2& puzzle = *puzzleSystem;
  if (!puzzle.DrumsCanTurn()) return;
  puzzle.PlaySound(soundEmitter.Get(), puzzle._rotateDrumEvent);
  fromRotation = node().localRotation();
  // Multiplying on the right turns about the drum's own x axis. An angle of 45 with direction -1
  // gives -45 degrees.
  toRotation = fromRotation * AboutX(rotationAngle * static_cast<float>(rotationDirection));
  isRotating = true;
  SetInteractable(false);
  puzzle.onUpdatePuzzle.AddListener({this, &Drum::RotationStep});
}

void Drum::RotationStep() {
  OpenBoxPuzzleSystemV2* puzzle = puzzleSystem.Get();
  const float ratioBefore = rotationTime > 0.0f ? rotationTimer / rotationTime : 1.0f;
  // The pose uses the time before this frame is added. With rotationTime 0.5 and frames of 0.2 s
  // the steps show 0, 0.4 and 0.8 of the turn, and the third, reaching 0.6 s, ends it. A
  // rotationTime of 0 finishes in the first step.
  node().SetLocalRotation(glm::slerp(fromRotation, toRotation, std::min(ratioBefore, 1.0f)));
  rotationTimer += engine::Time::deltaTime();
  const float ratio = rotationTime > 0.0f ? rotationTimer / rotationTime : 1.0f;
  if (ratio < 1.0f) return;
  if (puzzle) puzzle->onUpdatePuzzle.RemoveListener({this, &Drum::RotationStep});
  isRotating = false;
  SetInteractable(true);
  rotationTimer = 0.0f;
  const int sides = puzzle ? puzzle->sidesProDrum : 0;
  // The icon moves up by one whichever way the drum turns, 7 going to 0 with 8 sides. Without a
  // puzzle, sides is 0 and the modulo is skipped.
  if (sides > 0) _current = (_current + 1) % sides;
  // Setting the exact end pose keeps small errors from building up over turns. The solution check
  // comes last, when icon, pose and flags are final.
  node().SetLocalRotation(toRotation);
  if (puzzle) puzzle->CheckForSolution();
}

void Drum::StartManyEyesRotation() {
  OpenBoxPuzzleSystemV2& puzzle = *puzzleSystem;
  rotationTimer = 0.0f;
  completedRotation = 0.0f;
  // Three turns give 3 * 360 + 180 = 1260 degrees, ending half a turn from the start.
  targetManyEyesRotation = static_cast<float>(puzzle.numberOfTurns) * 360.0f + 180.0f;
  SetInteractable(false);
  puzzle.onUpdatePuzzle.AddListener({this, &Drum::ManyEyesStep});
}

void Drum::ManyEyesStep() {
  OpenBoxPuzzleSystemV2* puzzle = puzzleSystem.Get();
  if (!puzzle) return;
  const float progress = targetManyEyesRotation > 0.0f ? std::min(completedRotation / targetManyEyesRotation, 1.0f) : 1.0f;
  // The curve gives speed by share of the angle covered, not by time, so it must be above zero at
  // 0 or the spin does not get going. The step is cut to the angle that remains.
  const float speed = puzzle->manyEyeanimationCurve.Evaluate(progress);
  const float step = std::min(speed * engine::Time::deltaTime() * puzzle->speedMultiplier,
                              targetManyEyesRotation - completedRotation);
  node().SetLocalRotation(node().localRotation() * AboutX(step));
  completedRotation += step;
  timesRotated = static_cast<int>(std::trunc(completedRotation)) / 360;
  SwapFaces();
  // This drops all listeners of the event, including steps that other drums have added.
  if (completedRotation >= targetManyEyesRotation) puzzle->onUpdatePuzzle.RemoveAllListeners();
}

void Drum::SwapFaces() {
  const OpenBoxPuzzleSystemV2& puzzle = *puzzleSystem;
  const std::size_t sides = std::max({normalSymbols.size(), bluredSybmols.size(), normalEyes.size(), bluredEyes.size()});
  for (std::size_t s = 0; s < sides; ++s) {
    // With thresholds 1, 2 and 3, blurred symbols appear from 360 degrees, blurred eyes from 720
    // and clear eyes from 1080. Repeating the same switches on each step changes nothing.
    if (timesRotated == puzzle.turnsBeforeBlured) {
      Show(normalSymbols, s, false);
      Show(bluredSybmols, s, true);
    }
    if (timesRotated == puzzle.turnsBeforeBluredEyes) {
      Show(bluredSybmols, s, false);
      Show(bluredEyes, s, true);
    }
    if (timesRotated >= puzzle.turnsBeforeEyes) {
      Show(bluredEyes, s, false);
      Show(normalEyes, s, true);
    }
  }
}

void Drum::OnInteract() {
  if (MayAct(puzzleStarted)) OnClick();
}

void Drum::OnHoverEnter() {
  if (MayAct(puzzleStarted)) SetOutline(true);
}

void Drum::OnHoverExit() { SetOutline(false); }

}  // namespace Roadmoor
