/*
 * Applies one setting to the touch-track controls found at the call; one added later keeps its own
 * state.
 */
#include "engine/input/devices/TouchManager.h"

#include "engine/input/devices/TouchTrackControl.h"

namespace engine::devices {

void TouchManager::SetControlsEnabled(bool enabled) {
  controlsEnabled_ = enabled;
  for (TouchTrackControl* control : node().GetComponentsInChildren<TouchTrackControl>(true))
    control->SetEnabled(enabled);
}

}  // namespace engine::devices
