/*
 * Alternates between two states held in _playingState: an object is out and _missTimer runs, or
 * the story has its pause and _narrativeTimer runs. StartPuzzle enters the first state,
 * AdvanceStage (called by the glider on contact) leaves it, and UpdatePuzzle returns to it when
 * the pause is over. _stage counts collections and doubles as the index of the next object and of
 * the pause before it.
 */
#include "puzzles/hanggliding/HangglidingPuzzle.h"

#include <string>

#include <fmt/format.h>

#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/motion/MoveTowards.h"
#include "puzzles/PuzzleOutlets.h"
#include "puzzles/hanggliding/GliderMovement.h"

namespace Roadmoor {
namespace {

constexpr const char* HANGGLIDING_TAG = "[Hanggliding] ";

void PlayOn(engine::Node& object, const std::string& event) {
  if (auto* emitter = object.GetComponent<engine::audio::SoundEventEmitter>())
    SoundEventEmitterExtensions::PlayEvent(emitter, event);
}

}  // namespace

void HangglidingPuzzle::StartPuzzle() {
  glider_ = node().GetComponentInChildren<GliderMovement>();
  if (GliderMovement* glider = glider_.Get()) {
    // The limits are copied once, so a later change to the glider's range does not move the spawn
    // area. Without a glider the radius keeps its value, zero by default, which puts objects
    // exactly at the spawner.
    _spawnRadius = glider->MaximumMovement;
  } else {
    engine::Log::Error(std::string(HANGGLIDING_TAG) + "no glider below '" + node().name() + "'", this);
  }
  // Gaps are reported before they are erased, so the index in the message matches the list as set
  // in the editor.
  for (std::size_t i = 0; i < memoryObjects.size(); ++i)
    if (!memoryObjects[i])
      engine::Log::Error(fmt::format("{}memory object {} of '{}' is missing: skipped", HANGGLIDING_TAG, i, node().name()),
                         this);
  // Erasing shifts later objects down, and pauses follow the new positions: if object 1 of 0, 1, 2
  // is missing, the former object 2 uses pause 1.
  std::erase_if(memoryObjects, [](const engine::Ref<engine::Node>& object) { return !object; });
  if (memoryObjects.empty()) {
    engine::Log::Error(std::string(HANGGLIDING_TAG) + "'" + node().name() + "' has no memory objects", this);
  } else if (waittimeBetweenStages.size() < memoryObjects.size()) {
    engine::Log::Error(fmt::format("{}'{}' has {} pauses for {} memory objects: the missing ones are 0 s",
                                   HANGGLIDING_TAG, node().name(), waittimeBetweenStages.size(), memoryObjects.size()),
                       this);
  }
  _currentMemoryObject = memoryObjects.empty() ? nullptr : memoryObjects.front();
  SpawnObject();
  _playingState = true;
}

void HangglidingPuzzle::SpawnObject() {
  engine::Random& random = engine::Random::Shared();
  // Both offsets are drawn before the object is checked, so the shared generator advances by two
  // draws even when nothing is spawned.
  const float dx = random.Range(-_spawnRadius.x, _spawnRadius.x);
  const float dy = random.Range(-_spawnRadius.y, _spawnRadius.y);
  engine::Node* object = _currentMemoryObject.Get();
  if (!object) return;
  object->SetActive(true);
  if (auto* particles = object->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
  const engine::Vector3 spawner = ObjectSpawner ? ObjectSpawner->position() : engine::Vector3(0.0f);
  // The offset is added in world axes; the spawner's own rotation plays no part.
  object->SetPosition(spawner + engine::Vector3(dx, dy, 0.0f));
  object->SetRotation(engine::QuaternionIdentity());
  if (auto* movement = object->GetComponent<MoveTowards>()) {
    movement->SetEnabled(true);
    if (GliderMovement* glider = glider_.Get()) movement->target = &glider->node();
    movement->allowMoveTowards = true;
    movement->increaseDrag(2.0f);
  }
  PlayOn(*object, _spawnObjectSoundEvent);
}

void HangglidingPuzzle::UpdatePuzzle() {
  const float delta = engine::Time::deltaTime();
  if (_playingState) {
    _missTimer += delta;
    if (_missTimer >= SpawnObjectTimeout) {
      SpawnObject();
      _missTimer = 0.0f;
    }
    return;
  }
  _narrativeTimer += delta;
  // _stage has already been raised by AdvanceStage. With pauses {0, 4, 6} the first collection
  // makes it 1, so the second object comes after 4 s; a pause of 0 spawns at the next update.
  if (_narrativeTimer >= PauseBefore(_stage)) {
    _playingState = true;
    _missTimer = 0.0f;
    SpawnObject();
  }
}

void HangglidingPuzzle::AdvanceStage(engine::Node& collected) {
  // Clearing _playingState below makes a repeated report of the same object fail this test, so one
  // contact cannot count twice.
  if (!_playingState || _currentMemoryObject.Get() != &collected) return;
  _narrativeTimer = 0.0f;
  _playingState = false;
  ++_stage;
  PlayOn(collected, _collectObjectSoundEvent);
  // With three objects the third collection makes _stage 3 and solves the puzzle; returning here
  // also keeps the index below within the list.
  if (_stage >= static_cast<int>(memoryObjects.size())) {
    SolvePuzzleSystem();
    return;
  }
  _currentMemoryObject = memoryObjects[static_cast<std::size_t>(_stage)];
  PuzzleOutlets::SendPuzzleEvent(std::to_string(_stage) + "CollectedObject");
}

float HangglidingPuzzle::PauseBefore(int stage) const {
  return stage >= 0 && stage < static_cast<int>(waittimeBetweenStages.size())
             ? waittimeBetweenStages[static_cast<std::size_t>(stage)]
             : 0.0f;
}

}  // namespace Roadmoor
