/*
 * Implements closing by handing the component to the engine for destruction.
 */
#include "presentation/audio/Tarnwick/SoundService.h"

namespace Tarnwick::Sound {

void SoundService::Close() { engine::Object::Destroy(this); }

}  // namespace Tarnwick::Sound
