/*
 * The option is read once, when the component wakes, through the settings service; nothing here
 * listens for later changes, so switching the option afterwards does not move the node.
 */
#include "platform/FrameRateDisplay.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/services/FindService.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

void FrameRateDisplay::Awake() {
  auto* service = Tarnwick::Services::FindService<Tarnwick::Persistence::SettingsService>();
  if (!service || !service->Settings()) {
    engine::Log::Error("[FrameRateDisplay] There are no settings to read the frame-rate option from.", this);
    return;
  }
  node().SetActive(service->Settings()->showFramerate);
}

}  // namespace Roadmoor
