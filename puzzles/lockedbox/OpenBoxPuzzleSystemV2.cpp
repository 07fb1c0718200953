/*
 * Runs a chain of drum pairs whose bars free one another in turn. StartPuzzle readies the pairs
 * and subscribes to the story; after that CheckForSolution turns the drums' positions into each
 * pair's solved flag, and TrySlideBar picks the bar's reaction from solved, unblocked and slidOut.
 * TrySlideBar does not recompute solved, so CheckForSolution has to run after a drum has changed
 * and before the next slide. A first slide passes through OnFirstSlide to the story, whose answers
 * come back through OnNarrativeEvent to switch selection on again, dim a set or end the puzzle.
 */
#include "puzzles/lockedbox/OpenBoxPuzzleSystemV2.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "input/CursorUtil.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "puzzles/PuzzleOutlets.h"
#include "puzzles/lockedbox/Bar.h"
#include "puzzles/lockedbox/Drum.h"
#include "puzzles/selection/ZETOInputManager.h"
#include "puzzles/selection/ZETOSelectablesController.h"
#include "ride/CarManager.h"
#include "ride/RegisteredCarController.h"
#include "vr/OXR.h"

namespace Roadmoor {

namespace {

constexpr const char* TAG = "[LockedBox] ";
// Fixes how many "UnhighlighSet" events are listened to and which first slide counts as the last:
// index SET_COUNT - 1, here 3. The length of drumPairs is set separately, in the editor.
constexpr int SET_COUNT = 4;

// The component T on the node named after `flat` with "_VR" appended; the flat one, with one
// error, when that node or its component is missing.
template <class T>
engine::Ref<T> VRElement(const engine::Ref<T>& flat, const engine::Object* context) {
  const T* element = flat.Get();
  if (!element) return flat;
  const std::string name = element->node().name() + "_VR";
  const engine::Node* node = engine::SceneManager::Find(name);
  T* vr = node ? node->GetComponent<T>() : nullptr;
  if (!vr) {
    engine::Log::Error(std::string(TAG) + "no VR element '" + name + "': the flat one stays", context);
    return flat;
  }
  return engine::Ref<T>(vr);
}

}  // namespace

std::vector<std::string> OpenBoxPuzzleSystemV2::ListenedEvents() {
  std::vector<std::string> events = {"onZoomedIn", "onZoomedOut", "ReenableSelection", "EndPuzzle"};
  // The prefix has to stay letter for letter the one OnNarrativeEvent tests and cuts off, and the
  // one the story sends.
  for (int set = 1; set <= SET_COUNT; ++set) events.push_back("UnhighlighSet" + std::to_string(set));
  return events;
}

bool OpenBoxPuzzleSystemV2::RegisterNarrativeListener(const std::string& eventName, EventCallback callback) {
  // The hub is looked up once and kept, so that DeregisterNarrativeListener later addresses the
  // same hub that took the registrations.
  if (!hub_) hub_ = RideRoot::NarrativeHub();
  NarrativeSystemManager* hub = hub_.Get();
  if (!hub) return false;
  hub->eventSystem.RegisterAction(eventName, std::move(callback));
  return true;
}

void OpenBoxPuzzleSystemV2::DeregisterNarrativeListener(const std::string& eventName, const EventCallback& callback) {
  if (NarrativeSystemManager* hub = hub_.Get()) hub->eventSystem.Deregister(eventName, callback);
}

void OpenBoxPuzzleSystemV2::Init() {
  // The check keeps the division from a zero or negative count. With 8 sides one step is 360 / 8 =
  // 45 degrees.
  if (DrumsCanTurn()) {
    rotationAngle = 360.0f / static_cast<float>(sidesProDrum);
  } else {
    rotationAngle = 0.0f;
    engine::Log::Error(fmt::format("{}sidesProDrum is {}: the drums cannot turn", TAG, sidesProDrum), this);
  }
  // The call stands left of ||, so each name is registered even after listening_ has become true.
  // With no hub the flag stays false and a later Init tries again; once it is true, a repeated
  // start adds no second set of listeners.
  if (!listening_)
    for (const std::string& name : ListenedEvents())
      listening_ = RegisterNarrativeListener(name, {this, &OpenBoxPuzzleSystemV2::OnNarrativeEvent}) || listening_;
  // Needs its own flag: DeregisterListeners clears listening_ but leaves this binding in place, so
  // a restart must not add it again.
  if (!solvedBound_) {
    onPuzzleSolved.AddListener({this, &OpenBoxPuzzleSystemV2::DeregisterListeners});
    solvedBound_ = true;
  }
}

void OpenBoxPuzzleSystemV2::DeregisterListeners() {
  // Both the solve and OnDestroy lead here; the flag turns the second call into a no-op.
  if (!listening_) return;
  listening_ = false;
  for (const std::string& name : ListenedEvents())
    DeregisterNarrativeListener(name, {this, &OpenBoxPuzzleSystemV2::OnNarrativeEvent});
}

void OpenBoxPuzzleSystemV2::OnDestroy() {
  DeregisterListeners();
  RegisteredPuzzleSystem::OnDestroy();
}

void OpenBoxPuzzleSystemV2::StartPuzzle() {
  Init();
  for (std::size_t i = 0; i < drumPairs.size(); ++i) {
    DrumPair& pair = drumPairs[i];
    const int setNumber = static_cast<int>(i) + 1;
    // The swap comes before the initialising below, so that the VR drums and bar are the ones set
    // up and the ones later calls read from the pair.
    if (VR::OXR::enabled) TakeVRElements(pair, setNumber);
    for (const engine::Ref<Drum>* drum : {&pair.drum1, &pair.drum2}) {
      if (Drum* d = drum->Get()) {
        d->Initialize();
      } else {
        engine::Log::Error(fmt::format("{}set {} lacks a drum", TAG, setNumber), this);
      }
    }
    if (Bar* bar = pair.bar.Get()) {
      // Set numbers count from 1, as the clip and event names do, while TrySlideBar and
      // OnFirstSlide take an index from 0.
      bar->setNumber = setNumber;
      bar->Initialize();
      if (!bar->animator) engine::Log::Error(fmt::format("{}the bar of set {} has no animator", TAG, setNumber), this);
    } else {
      engine::Log::Error(fmt::format("{}set {} lacks its bar", TAG, setNumber), this);
    }
    pair.SetInteractable(true);
  }
  if (!drumPairs.empty()) drumPairs.front().unblocked = true;
  DisableSelection();
}

void OpenBoxPuzzleSystemV2::TakeVRElements(DrumPair& pair, int /*setNumber*/) {
  pair.drum1 = VRElement(pair.drum1, this);
  pair.drum2 = VRElement(pair.drum2, this);
  pair.bar = VRElement(pair.bar, this);
}

// The wait counts unbroken solved time, since CheckForSolution zeroes it when the pair is no
// longer solved. It also runs while the pair is blocked: a set solved 12 s before its bar is freed
// glows on the first update after that.
void OpenBoxPuzzleSystemV2::UpdatePuzzle() {
  onUpdatePuzzle.Invoke();
  for (DrumPair& pair : drumPairs) {
    if (!pair.solved) continue;
    pair.timeSinceSolve += engine::Time::deltaTime();
    if (pair.timeSinceSolve >= HINT_SECONDS && pair.unblocked && !pair.hasSlidOutBefore) pair.SetBarGlow(true);
  }
}

// A pair with a missing drum counts as unsolved. slidOut is left alone, so a bar can be out while
// its drums no longer match; TrySlideBar has a case for that.
void OpenBoxPuzzleSystemV2::CheckForSolution() {
  for (DrumPair& pair : drumPairs) {
    const Drum* a = pair.drum1.Get();
    const Drum* b = pair.drum2.Get();
    pair.solved = a && b && a->_current == a->correct && b->_current == b->correct;
    if (pair.solved) continue;
    pair.timeSinceSolve = 0.0f;
    pair.SetBarGlow(false);
  }
}

void OpenBoxPuzzleSystemV2::TrySlideBar(int pairIndex, engine::Animator* animator) {
  if (pairIndex < 0 || static_cast<std::size_t>(pairIndex) >= drumPairs.size()) return;
  DrumPair& pair = drumPairs[static_cast<std::size_t>(pairIndex)];
  // The neighbours are reached by pointer steps within the vector, so drumPairs must not grow or
  // shrink during this call.
  DrumPair* next = static_cast<std::size_t>(pairIndex) + 1 < drumPairs.size() ? &pair + 1 : nullptr;
  DrumPair* previous = pairIndex > 0 ? &pair - 1 : nullptr;
  Bar* bar = pair.bar.Get();
  engine::audio::SoundEventEmitter* emitter = bar ? bar->soundEmitter.Get() : nullptr;
  const auto play = [&](const char* suffix, const std::string& sound) {
    if (animator) animator->Play(fmt::format("Set{}{}", pairIndex + 1, suffix), 0, 0.0f);
    PlaySound(emitter, sound);
  };
  // The five cases exclude one another and cover all combinations of the three flags. Example: set
  // 1 slides out and frees set 2; when set 2 slides out, set 1 becomes blocked, and a try at it
  // gives "Set1_Shake2". Sliding set 2 back in frees set 1 again and blocks set 3. So only the bar
  // slid out last can go back.
  if (!pair.solved && !pair.slidOut) {
    play("_Shake", _barBlocked);
  } else if (pair.slidOut && !(pair.solved && pair.unblocked)) {
    play("_Shake2", _barBlocked);
  } else if (pair.solved && pair.unblocked && !pair.slidOut) {
    play("_SlideOut", _barSlideOut);
    if (bar) bar->selectionPivot = bar->selectionPivotAfterSlide;
    pair.slidOut = true;
    if (next) next->unblocked = true;
    if (previous) previous->unblocked = false;
    // Later slides of the same bar play their clip and sound but do not tell the story again.
    if (!pair.hasSlidOutBefore) {
      pair.hasSlidOutBefore = true;
      OnFirstSlide(pairIndex);
    }
  } else if (pair.solved && pair.unblocked && pair.slidOut) {
    play("_SlideIn", _barSlideOut);
    if (bar) bar->selectionPivot = bar->selectionPivotBeforeSlide;
    pair.slidOut = false;
    if (next) next->unblocked = false;
    if (previous) previous->unblocked = true;
  } else if (pair.solved && !pair.unblocked && !pair.slidOut) {
    play("_FailedSlide", _barSlideFail);
  }
}

void OpenBoxPuzzleSystemV2::OnFirstSlide(int pairIndex) {
  _lastUnlockedPairIndex = pairIndex;
  DisableSelection();
  // Clears the drums of all pairs first, so that only the newly opened set's drums are lit
  // afterwards.
  ResetDrumGlows();
  const DrumPair& pair = drumPairs[static_cast<std::size_t>(pairIndex)];
  pair.SetDrumHighlights(true);
  pair.SetBarGlow(true);
  if (Bar* bar = pair.bar.Get()) bar->SetOutline(false);
  SendPuzzleEvent("DrumSet" + std::to_string(pairIndex + 1));
  // For the last set the loop below also takes back the highlights and bar glow just switched on
  // for it.
  if (pairIndex != SET_COUNT - 1) return;
  for (const DrumPair& each : drumPairs)
    for (const engine::Ref<Drum>* drum : {&each.drum1, &each.drum2})
      if (Drum* d = drum->Get()) d->StartManyEyesRotation();
  for (int set = 1; set <= SET_COUNT; ++set) UnhighlightSet(set);
}

void OpenBoxPuzzleSystemV2::UnhighlightSet(int setNumber) {
  // The number can come from event text, so 0, negative and too large values are ignored.
  if (setNumber < 1 || static_cast<std::size_t>(setNumber) > drumPairs.size()) return;
  const DrumPair& pair = drumPairs[static_cast<std::size_t>(setNumber) - 1];
  pair.SetDrumHighlights(false);
  pair.SetBarGlow(false);
}

void OpenBoxPuzzleSystemV2::ResetDrumGlows() {
  for (const DrumPair& pair : drumPairs) pair.SetDrumHighlights(false);
}

void OpenBoxPuzzleSystemV2::DisableSelection() {
  if (ZETOInputManager* input = ZETOInputManager::Instance.Get()) input->selectionActive = false;
}

void OpenBoxPuzzleSystemV2::EnableSelection() {
  if (ZETOInputManager* input = ZETOInputManager::Instance.Get()) input->selectionActive = true;
}

void OpenBoxPuzzleSystemV2::SelectNextSet() {
  EnableSelection();
  // After set 2 has slid out the index is 1, so next is 2 and the first drum of set 3 is chosen.
  // After the last set nothing is chosen, though selection stays on.
  const std::size_t next = static_cast<std::size_t>(_lastUnlockedPairIndex) + 1;
  ZETOSelectablesController* controller = ZETOSelectablesController::Instance.Get();
  if (!controller || next >= drumPairs.size()) return;
  controller->ChangeSelectionForCurrentInputType(drumPairs[next].drum1.Get(), false);
}

void OpenBoxPuzzleSystemV2::TeleportCar(engine::Vector3 newPosition, engine::Vector3 newRotation) {
  engine::Node* rig = carRig.Get();
  if (!rig) return;
  rig->SetPosition(newPosition);
  rig->SetLocalEulerAngles(newRotation);
}

void OpenBoxPuzzleSystemV2::OnNarrativeEvent(const std::string& eventName) {
  if (eventName == "onZoomedIn") {
    SelectNextSet();
    // Without a manager or a registered player car this step is skipped; the rig below is still
    // moved.
    const Car::CarManager* cars = Car::CarManager::IsInstantiated() ? Car::CarManager::Instance() : nullptr;
    if (Car::RegisteredCarController* car = cars ? cars->GetCar("PlayerCar", false) : nullptr) {
      car->node().SetPosition(engine::Vector3(0.0f));
      car->node().SetLocalEulerAngles(engine::Vector3(0.0f));
    }
    TeleportCar(engine::Vector3(0.0f), engine::Vector3(0.0f));
  } else if (eventName == "onZoomedOut") {
    DisableSelection();
    CursorUtil::SetCursorVisible_ZETO(false);
  } else if (eventName == "ReenableSelection") {
    SelectNextSet();
  } else if (eventName == "EndPuzzle") {
    SolvePuzzleSystem();
  } else if (eventName.starts_with("UnhighlighSet")) {
    // "UnhighlighSet3" leaves "3" and dims set 3. Text without digits gives 0, which
    // UnhighlightSet refuses.
    UnhighlightSet(std::atoi(eventName.c_str() + std::string_view("UnhighlighSet").size()));
  }
}

void OpenBoxPuzzleSystemV2::SolvePuzzleSystem() {
  RegisteredPuzzleSystem::SolvePuzzleSystem();
  // Takes back the interactivity StartPuzzle gave the pairs, after the base class has handled the
  // solve.
  for (const DrumPair& pair : drumPairs) pair.SetInteractable(false);
}

void OpenBoxPuzzleSystemV2::SendPuzzleEvent(const std::string& eventName) {
  PuzzleOutlets::SendPuzzleEvent(eventName);
}

void OpenBoxPuzzleSystemV2::PlaySound(engine::audio::SoundEventEmitter* emitter, const std::string& event) {
  SoundEventEmitterExtensions::PlayEvent(emitter, event);
}

}  // namespace Roadmoor
