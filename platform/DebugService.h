#pragma once
// DebugService ("DebugService"): at start-up writes to the log what this build is: the
// platform, the cheat state, the distribution target and the device's system information;
// it also puts the application in full screen. Its close and after-all-initialised hooks do
// nothing.
#include <string>

#include "engine/data/Reflection.h"
#include "framework/services/AbstractNeedInitService.h"

namespace Tarnwick::Services {

class DebugService : public ServiceLoader::AbstractNeedInitService {
 public:
  bool noCarMovement = false;

  [[nodiscard]] std::string Name() const override { return "DebugService"; }
  void InitService() override;
  void Close() override {}

  // Nine lines, each ended by a line break: the processor, memory, graphics, screen,
  // operating system and device.
  [[nodiscard]] static std::string GetSystemInfo();

  static void Describe(engine::TypeBuilder<DebugService>& t) {
    t.Field("noCarMovement", &DebugService::noCarMovement);
  }
};

}  // namespace Tarnwick::Services
