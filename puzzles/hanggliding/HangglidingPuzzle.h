#pragma once
// HangglidingPuzzle: memory objects come towards the glider one at a time; flying into one
// collects it (GliderMovement). Each collection is a stage: the narrative hears
// "1CollectedObject", "2CollectedObject", ... and the next object is spawned after the
// story's pause; the last collection solves without an event.
//   StartPuzzle   the spawn area from the glider's MaximumMovement, the first object out
//   SpawnObject   the current object activated at the spawner + (dx, dy, 0), dx and dy
//                 uniform within the spawn area, sent towards the glider twice as fast as
//                 before (every respawn doubles its speed again)
//   UpdatePuzzle  an object not collected within SpawnObjectTimeout is spawned again;
//                 after a collection, waittimeBetweenStages[_stage] seconds pass first
//   AdvanceStage  counts the current object once while it is out
// Missing objects are dropped at start with an error each; an empty list (an error) spawns
// nothing; a pause missing from waittimeBetweenStages (an error at start) is 0 s.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "puzzles/RegisteredPuzzleSystem.h"

namespace engine {
class Node;
}

namespace Roadmoor {

class GliderMovement;

class HangglidingPuzzle : public RegisteredPuzzleSystem {
 public:
  // Set in the editor.
  std::vector<engine::Ref<engine::Node>> memoryObjects;
  std::vector<float> waittimeBetweenStages;  // entry i before object i; entry 0 not read
  float SpawnObjectTimeout = 8.0f;
  engine::Ref<engine::Node> ObjectSpawner;
  std::string _spawnObjectSoundEvent;
  std::string _collectObjectSoundEvent;

  // Run time.
  int _stage = 0;
  float _missTimer = 0.0f;
  float _narrativeTimer = 0.0f;
  bool _playingState = false;
  engine::Ref<engine::Node> _currentMemoryObject;
  engine::Vector2 _spawnRadius{0.0f};

  void StartPuzzle() override;
  void UpdatePuzzle() override;
  void SpawnObject();
  // The object was flown into; nothing unless it is the current one and out.
  void AdvanceStage(engine::Node& collected);

 private:
  [[nodiscard]] float PauseBefore(int stage) const;

  engine::Ref<GliderMovement> glider_;
};

}  // namespace Roadmoor
