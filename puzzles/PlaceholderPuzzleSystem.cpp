/*
 * Runs a simple puzzle that is solved by its UI, by the interaction input or, with autoSolve, by a
 * countdown. StartPuzzle resets the state and fills the UI, UpdatePuzzle counts and checks, and
 * all three ways lead to Solve. SetUIReference has to come before StartPuzzle for the panel to
 * appear.
 */
#include "puzzles/PlaceholderPuzzleSystem.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "puzzles/PuzzlePlaceholderUI.h"

namespace Roadmoor {

namespace {

// The seconds with one decimal, a half rounded away from zero ("10.0", "0.3" for 0.25); a
// float times ten is exact in a double, so only the one rounding happens.
std::string FormatF1(float seconds) {
  std::string text;
  fmt::format_to(std::back_inserter(text), "{:.1f}", std::round(static_cast<double>(seconds) * 10.0) / 10.0);
  return text;
}

bool InteractionPressed(const InputService* input) {
  const RoadmoorPlayerActions* actions = input ? input->PlayerActions() : nullptr;
  return actions && actions->interaction && actions->interaction->WasPressed();
}

}  // namespace

void PlaceholderPuzzleSystem::SetUIReference(PuzzlePlaceholderUI* uiRef) { _ui = uiRef; }

void PlaceholderPuzzleSystem::StartPuzzle() {
  using Tarnwick::Services::ServiceLocator;
  inputService = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<InputService>() : nullptr;
  timer = secondsToSolve;
  // Timer and flag are reset before the UI check, so a puzzle without UI can still be solved.
  _solvedSinceStart = false;
  auto* ui = _ui.Get();
  if (!ui) return;
  if (auto* label = ui->txtTitle.Get()) label->SetText(title.empty() ? node().name() : title);
  if (auto* label = ui->txtDescription.Get())
    label->SetText(description.empty() ? "(Insert puzzle description here)" : description);
  ShowTime(secondsToSolve);
  // With autoSolve the UI receives an empty delegate and can't solve the puzzle itself.
  ui->ShowPuzzleUI(autoSolve ? engine::Delegate<void()>() : engine::Delegate<void()>(this, &PlaceholderPuzzleSystem::Solve));
}

void PlaceholderPuzzleSystem::UpdatePuzzle() {
  // Without autoSolve the timer stands still and the display keeps showing secondsToSolve.
  if (autoSolve) timer -= engine::Time::deltaTime();
  if (_ui) ShowTime(timer);
  if ((autoSolve && timer <= 0) || InteractionPressed(inputService.Get())) Solve();
}

void PlaceholderPuzzleSystem::Solve() {
  if (_solvedSinceStart) return;
  // Set before the calls below, so a Solve arriving during them returns at once.
  _solvedSinceStart = true;
  if (auto* ui = _ui.Get()) ui->HidePuzzleUI();
  SolvePuzzleSystem();
}

void PlaceholderPuzzleSystem::ShowTime(float seconds) {
  if (auto* label = _ui ? _ui->txtTime.Get() : nullptr) label->SetText(FormatF1(seconds));
}

}  // namespace Roadmoor
