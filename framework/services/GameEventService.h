#pragma once
// GameEventService: holds game-wide engine events. It finishes starting at once and closes
// when the application quits.
#include <string>

#include "engine/core/Event.h"
#include "framework/services/AbstractNeedInitService.h"

namespace Tarnwick::Services {

class GameEventService : public ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "GameEventService"; }
  void InitService() override { initFinished.Invoke(this, true); }
  void Close() override {}

  // The font-size scaler listens; nothing raises it yet.
  engine::Event<> onResolutionOrDPIChanged{"GameEventService.onResolutionOrDPIChanged"};

 protected:
  void OnApplicationQuit() override { Close(); }
};

}  // namespace Tarnwick::Services
