#pragma once
// Tarnwick::Sound::SoundService: the framework's own minimal audio service. It starts at
// once, holds nothing, and its Close destroys its component. Nothing in the game looks it
// up; the game's audio is Roadmoor::SoundService.
#include <string>

#include "framework/services/AbstractNeedInitService.h"

namespace Tarnwick::Sound {

class SoundService : public ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "SoundService"; }
  void InitService() override { initFinished.Invoke(this, true); }
  void Close() override;
};

}  // namespace Tarnwick::Sound
