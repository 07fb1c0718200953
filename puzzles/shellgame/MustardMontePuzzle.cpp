/*
 * Runs the shuffle as a chain of routines: StartPuzzle resets and waits, IterateNextShuffle pauses
 * and calls SwitchBottles, and SwitchBottles starts the next IterateNextShuffle until the count is
 * used up. ArmCoasters then reads the RightBottle flags and wires the coasters, so the answer is
 * fixed after the last swap. Both answer handlers switch the coasters off and set a fade flag that
 * UpdatePuzzle works off frame by frame, while a delayed routine ends the attempt. wrongGuesses
 * survives ResetPuzzle and sets the pace of the next attempt.
 */
#include "puzzles/shellgame/MustardMontePuzzle.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "puzzles/PuzzleOutlets.h"

namespace Roadmoor {

namespace {
using MustardPlace = MustardBottle::MustardPlace;
constexpr std::array<MustardPlace, 3> MUSTARD_PLACES = {MustardPlace::left, MustardPlace::middle, MustardPlace::right};
}  // namespace

const char* MustardMontePuzzle::MoveState(MustardPlace own, MustardPlace other) {
  // One place apart a short move, left and right a long one, always towards the other.
  const int from = static_cast<int>(own);
  const int to = static_cast<int>(other);
  if (from < 0 || from > 2 || to < 0 || to > 2 || from == to) return "";
  const bool leftwards = to < from;
  // Equal places have already returned, so a sum of 2 means left and right: 0 to 2 is a long move
  // right, while 1 to 2 sums to 3 and is a short one.
  if (from + to == 2 && from != 1) return leftwards ? "MustardBottleLongLeft" : "MustardBottleLongRight";
  return leftwards ? "MustardBottleShortLeft" : "MustardBottleShortRight";
}

// The coasters must be looked up before ResetPuzzle, which clears the click listeners on them.
void MustardMontePuzzle::StartPuzzle() {
  GameManager::TryGetAsset<RegisteredInteractable>("Mustard1", LeftCoaster);
  GameManager::TryGetAsset<RegisteredInteractable>("Mustard2", MiddleCoaster);
  GameManager::TryGetAsset<RegisteredInteractable>("Mustard3", RightCoaster);
  ResetPuzzle();
  FadeFromHolo = true;
  switch (wrongGuesses) {
    case 1: PlaySound(_moveSoundEmitter, _moveSoundEventFast); break;
    case 2: PlaySound(_moveSoundEmitter, _moveSoundEventMedium); break;
    case 3: PlaySound(_moveSoundEmitter, _moveSoundEventSlow); break;
    default: break;
  }
  // The fade back adds 1 to the blend per second, so it is done before the 1.1 s are over and the
  // bottles look alike when the swaps begin.
  StartRoutine(StartWithDelay(START_DELAY));
}

void MustardMontePuzzle::ResetPuzzle() {
  const float animationSpeed = speed / static_cast<float>(Slowdown());
  for (const engine::Ref<MustardBottle>& ref : bottles) {
    MustardBottle* bottle = ref.Get();
    if (!bottle) continue;
    if (engine::Animator* animator = bottle->animator()) animator->SetSpeed(animationSpeed);
    bottle->currentPlace = bottle->startPlace;
  }
  // IterateNextShuffle counts up before it compares, so the first swap runs as iteration 0.
  currentIteration = -1;
  tooFewBottlesLogged_ = false;
  // Without this a coaster would keep its handler from the last attempt next to the one
  // ArmCoasters adds.
  for (MustardPlace place : MUSTARD_PLACES)
    if (RegisteredInteractable* coaster = CoasterAt(place)) coaster->onClicked.RemoveAllListeners();
}

engine::Routine MustardMontePuzzle::StartWithDelay(float time) {
  co_await engine::WaitSeconds(time);
  StartRoutine(IterateNextShuffle());
}

engine::Routine MustardMontePuzzle::IterateNextShuffle() {
  ++currentIteration;
  const int slowdown = Slowdown();
  // The division is whole and the comparison includes the end: 15 iterations at slowdown 2 give 15
  // / 2 = 7, so iterations 0 to 7 make 8 swaps.
  if (currentIteration <= puzzleIterations / slowdown) {
    // The pause stretches with the animations: at speed 1 and slowdown 2 it is 0.8 / 0.5 = 1.6 s.
    co_await engine::WaitSeconds(SWAP_INTERVAL / (speed / static_cast<float>(slowdown)));
    SwitchBottles();
    co_return;
  }
  co_await engine::NextFrame();
  ArmCoasters();
}

void MustardMontePuzzle::SwitchBottles() {
  std::vector<MustardBottle*> pool;
  for (const engine::Ref<MustardBottle>& ref : bottles)
    if (MustardBottle* bottle = ref.Get()) pool.push_back(bottle);
  if (pool.size() < 2) {
    // Logged once per attempt; ResetPuzzle clears the flag.
    if (!tooFewBottlesLogged_)
      engine::Log::Error("[MustardMonte] fewer than two bottles: the shuffle swaps nothing", this);
    tooFewBottlesLogged_ = true;
  } else {
    engine::Random& random = engine::Random::Shared();
    const auto firstIndex = static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())));
    MustardBottle* first = pool[firstIndex];
    // Taking the first bottle out of the pool keeps the second draw from picking it again.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(firstIndex));
    MustardBottle* second = pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))];
    // Each bottle plays the move towards the other's place: for left and middle, one gets the
    // short right move and the other the short left.
    for (auto [bottle, other] : {std::pair{first, second}, std::pair{second, first}}) {
      const char* state = MoveState(bottle->currentPlace, other->currentPlace);
      if (engine::Animator* animator = bottle->animator(); animator && *state) animator->Play(state, -1, 0.0f);
    }
    // If neither bottle is the right one, both flags are false and the answer stays where it was.
    std::swap(first->RightBottle, second->RightBottle);
  }
  // Runs after a skipped swap too, so the chain still reaches ArmCoasters.
  StartRoutine(IterateNextShuffle());
}

void MustardMontePuzzle::ArmCoasters() {
  const auto right = std::find_if(bottles.begin(), bottles.end(), [](const engine::Ref<MustardBottle>& ref) {
    const MustardBottle* bottle = ref.Get();
    return bottle && bottle->RightBottle;
  });
  if (right != bottles.end()) {
    const MustardPlace answer = (*right)->currentPlace;
    // A place outside the three would match no coaster, and all of them would be wired as wrong.
    if (std::find(MUSTARD_PLACES.begin(), MUSTARD_PLACES.end(), answer) != MUSTARD_PLACES.end()) {
      for (MustardPlace place : MUSTARD_PLACES) {
        RegisteredInteractable* coaster = CoasterAt(place);
        if (!coaster) continue;
        if (place == answer)
          coaster->onClicked.AddListener({this, &MustardMontePuzzle::RightAnswer});
        else
          coaster->onClicked.AddListener({this, &MustardMontePuzzle::WrongAnswer});
      }
    }
  }
  SetCoasterState(true);
}

void MustardMontePuzzle::RightAnswer() {
  FadeToHolo = true;
  PlaySound(_fadeSoundEmitter, _fadeToHoloSoundEvent);
  // Back to 1, so the next game starts at full speed and length.
  wrongGuesses = 1;
  SetCoasterState(false);
  StartRoutine(SolveWithDelay(END_DELAY));
}

void MustardMontePuzzle::WrongAnswer() {
  SetCoasterState(false);
  FadeToHolo = true;
  PlaySound(_fadeSoundEmitter, _fadeToHoloSoundEvent);
  // Chosen before the count goes up: the first miss finds wrongGuesses at 1, sends "FirstWrong"
  // and leaves 2 for the next attempt.
  SendPuzzleEvent(wrongGuesses == 1 ? "FirstWrong" : wrongGuesses == 2 ? "SecondWrong" : "ThirdWrong");
  ++wrongGuesses;
  StartRoutine(ProceedWithoutSolveEnumerator(END_DELAY));
}

engine::Routine MustardMontePuzzle::SolveWithDelay(float time) {
  co_await engine::WaitSeconds(time);
  SolvePuzzleSystem();
}

engine::Routine MustardMontePuzzle::ProceedWithoutSolveEnumerator(float time) {
  co_await engine::WaitSeconds(time);
  ProceedWithoutSolve();
}

void MustardMontePuzzle::SolvePuzzleSystem() {
  // After a right answer they are already off; this covers a solve that is called directly.
  SetCoasterState(false);
  RegisteredPuzzleSystem::SolvePuzzleSystem();
}

void MustardMontePuzzle::SetCoasterState(bool state) {
  for (MustardPlace place : {MustardPlace::left, MustardPlace::right, MustardPlace::middle})
    if (RegisteredInteractable* coaster = CoasterAt(place)) coaster->SetIsInteractable(state);
}

void MustardMontePuzzle::UpdatePuzzle() {
  const float dt = engine::Time::deltaTime();
  if (FadeToHolo && !FadeWrongBottles(-dt)) FadeToHolo = false;
  if (FadeFromHolo && !FadeWrongBottles(dt)) FadeFromHolo = false;
}

bool MustardMontePuzzle::FadeWrongBottles(float delta) {
  bool reachedEnd = false;
  for (const engine::Ref<MustardBottle>& ref : bottles) {
    MustardBottle* bottle = ref.Get();
    if (!bottle || bottle->RightBottle || !bottle->HasLook()) continue;
    const float blend = std::clamp(bottle->HoloFloat() + delta, 0.0f, 1.0f);
    bottle->SetHoloFloat(blend);
    if (delta < 0.0f ? blend <= 0.0f : blend >= 1.0f) reachedEnd = true;
  }
  return !reachedEnd;
}

RegisteredInteractable* MustardMontePuzzle::CoasterAt(MustardPlace place) const {
  switch (place) {
    case MustardPlace::left: return LeftCoaster.Get();
    case MustardPlace::middle: return MiddleCoaster.Get();
    case MustardPlace::right: return RightCoaster.Get();
  }
  return nullptr;
}

void MustardMontePuzzle::PlaySound(const engine::Ref<engine::audio::SoundEventEmitter>& emitter,
                                   const std::string& event) const {
  SoundEventEmitterExtensions::PlayEvent(emitter.Get(), event);
}

void MustardMontePuzzle::SendPuzzleEvent(const std::string& eventName) const {
  PuzzleOutlets::SendPuzzleEvent(eventName);
}

}  // namespace Roadmoor
