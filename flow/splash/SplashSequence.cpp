/*
 * Picks the screens to show on this start from the configured entries, in their order, as raw
 * pointers the caller does not own.
 */
#include "flow/splash/SplashSequence.h"

#include "engine/core/Log.h"

namespace Roadmoor {

std::vector<SplashScreen*> SplashSequence::GetList(bool isFirstRun) const {
  std::vector<SplashScreen*> list;
  for (std::size_t i = 0; i < screenInstances.size(); ++i) {
    const auto& entry = screenInstances[i];
    // Checked first, so an empty entry of another platform is passed over without an error.
    if (!entry.IsForCurrentPlatform()) continue;
    SplashScreen* screen = entry.instance.Get();
    if (!screen) {
      engine::Log::Error("[Main] [Splash] Splash sequence entry " + std::to_string(i) + " has no splash screen", this);
      continue;
    }
    if (screen->onlyShowFirstTime && !isFirstRun) continue;
    list.push_back(screen);
  }
  return list;
}

}  // namespace Roadmoor
