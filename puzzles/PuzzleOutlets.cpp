/*
 * Both helpers look up their target afresh on each call and keep no pointer between calls, so a
 * missing hub or service only skips that one request.
 */
#include "puzzles/PuzzleOutlets.h"

#include <string>

#include "framework/services/ServiceLocator.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"

namespace Roadmoor::PuzzleOutlets {

void SendPuzzleEvent(std::string_view eventName) {
  // The std::string holds its own copy, so the caller's view need only last for this call.
  if (NarrativeSystemManager* hub = RideRoot::NarrativeHub()) hub->eventSystem.SendEvent(std::string(eventName));
}

engine::audio::SoundEventEmitter* FindEmitter(std::string_view name) {
  using Tarnwick::Services::ServiceLocator;
  auto* sound = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<SoundService>() : nullptr;
  return sound ? sound->Emitters().GetEmitter(name, true) : nullptr;
}

}  // namespace Roadmoor::PuzzleOutlets
