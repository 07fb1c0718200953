/*
 * Carries the flocks along with a moving root and plays their sounds. Initialize prepares all
 * flocks once; active ones then enter the flocks list through AddFlock, and each frame
 * UpdateSystem moves the root first, then the crows' parent, then the flocks, so that they work
 * from the current position.
 */
#include "ride/scenery/CrowSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "framework/logging/Dbg.h"
#include "framework/services/ServiceLocator.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "ride/scenery/CrowFlock.h"

namespace Roadmoor {

void CrowSystem::Initialize() {
  if (isInitialized) return;
  // Set before the work, so a flock that joins while it runs does not start it again.
  isInitialized = true;
  using Tarnwick::Services::ServiceLocator;
  _soundService = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<SoundService>() : nullptr;
  flocks.clear();
  valid_ = root && crowTransform;
  if (!valid_) {
    Tarnwick::Dbg::LogError("Crow system <i>'" + node().name() + "'</i> needs its root and crowTransform", this);
    return;
  }
  // Must precede the flocks' initialisation, which measures their heights from the root.
  root->MoveNow();
  allFlocks.clear();
  for (CrowFlock* flock : node().GetComponentsInChildren<CrowFlock>(true)) allFlocks.emplace_back(flock);
  for (const auto& flock : allFlocks) flock->Initialize(&root->node(), crowTransform.Get(), flapSettings);
}

void CrowSystem::Update() { UpdateSystem(engine::Time::deltaTime()); }

void CrowSystem::UpdateSystem(float deltaTime) {
  if (!valid_ || !root || !crowTransform) return;
  root->OnUpdate();
  const engine::Vector3 at = root->node().position();
  engine::Node& crows = *crowTransform;
  const float y = crows.position().y;
  crows.SetPosition({at.x, y + (at.y - y) * std::clamp(deltaTime, 0.0f, 1.0f), at.z});
  // Starting from -1, three flocks take turns as 0, 1, 2, 0. The comparison also brings the index
  // back into range after flocks have left.
  if (++lastRaycaster >= static_cast<int>(flocks.size())) lastRaycaster = 0;
  for (std::size_t i = 0; i < flocks.size(); ++i)
    if (CrowFlock* flock = flocks[i].Get()) flock->OnUpdate(deltaTime, static_cast<int>(i) == lastRaycaster);
}

void CrowSystem::AddFlock(CrowFlock& flock) {
  // Comes before the flock is added, because initialisation clears the list.
  Initialize();
  // The sound also plays again when a flock joins after all the others have left.
  if (flocks.empty()) SoundEventEmitterExtensions::PlayEvent(_genericCrowSoundEmitter.Get(), _firstFlockSoundEvent);
  flocks.emplace_back(&flock);
}

void CrowSystem::RemoveFlock(CrowFlock& flock) {
  // Entries whose flock no longer exists are dropped along the way.
  std::erase_if(flocks, [&flock](const engine::Ref<CrowFlock>& entry) { return !entry || entry.Get() == &flock; });
}

void CrowSystem::PlayWingFlapSound(engine::audio::SoundEventEmitter* /*emitter*/) {
  SoundEventEmitterExtensions::PlayEvent(_genericCrowSoundEmitter.Get(), _wingFlapSoundEvent);
}

void CrowSystem::Describe(engine::TypeBuilder<CrowSystem>& t) {
  t.Field("root", &CrowSystem::root)
      .Field("crowTransform", &CrowSystem::crowTransform)
      .Field("_genericCrowSoundEmitter", &CrowSystem::_genericCrowSoundEmitter)
      .Field("_wingFlapSoundEvent", &CrowSystem::_wingFlapSoundEvent)
      .Field("_firstFlockSoundEvent", &CrowSystem::_firstFlockSoundEvent)
      .Field("flapSettings", &CrowSystem::flapSettings);
}

}  // namespace Roadmoor
