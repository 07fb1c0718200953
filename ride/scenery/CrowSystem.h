#pragma once
// CrowSystem: the flocks of crows that fly along with the car. Once, at creation, it moves
// its root and initialises every flock below it (inactive ones too); each frame it moves the
// root, brings crowTransform (under which all crows fly) to the root's x and z with its
// height eased towards the root's by the frame time, and updates the active flocks in the
// order they joined. Only one active flock casts its ground ray per frame, in turn
// (lastRaycaster). The first flock to join plays the first-flock sound; every wing flap
// sounds on the generic emitter.
// Without a root or crowTransform it logs one error naming its node and updates nothing.
#include <string>
#include <vector>

#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "presentation/audio/SoundService.h"
#include "ride/scenery/CrowFlapSettings.h"
#include "ride/scenery/CrowSystemRoot.h"

namespace Roadmoor {

class CrowFlock;

class CrowSystem : public engine::Component {
 public:
  // Once; AddFlock calls it when a flock joins first.
  void Initialize();
  void UpdateSystem(float deltaTime);
  void AddFlock(CrowFlock& flock);
  void RemoveFlock(CrowFlock& flock);
  // Always on the generic emitter, whichever emitter is given.
  void PlayWingFlapSound(engine::audio::SoundEventEmitter* emitter);

  [[nodiscard]] const std::vector<engine::Ref<CrowFlock>>& Flocks() const { return flocks; }

  static void Describe(engine::TypeBuilder<CrowSystem>& t);

  // Set in the editor.
  engine::Ref<CrowSystemRoot> root;
  engine::Ref<engine::Node> crowTransform;
  CrowFlapSettings flapSettings;
  engine::Ref<engine::audio::SoundEventEmitter> _genericCrowSoundEmitter;
  std::string _wingFlapSoundEvent;
  std::string _firstFlockSoundEvent;

  // Run time.
  std::vector<engine::Ref<CrowFlock>> allFlocks;
  std::vector<engine::Ref<CrowFlock>> flocks;
  engine::Ref<SoundService> _soundService;
  bool isInitialized = false;
  int lastRaycaster = -1;

 protected:
  void Awake() override { Initialize(); }
  void Update() override;

 private:
  bool valid_ = false;
};

}  // namespace Roadmoor
