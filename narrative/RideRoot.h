#pragma once
// RideRoot: what the narrative engine reads of the ride root and the game configuration:
// the ride's hub (GameManager.Instance.narrativeSystemManager) and the serializationName of
// the current ride (GameConfig's current RideConfig). Both types live in the game-flow
// folder, which builds on this one, so the ride root installs its look-ups here when it is
// created and takes them out when it is destroyed. Without them there is no ride root: no
// hub and no ride name. Main thread only.
#include <functional>
#include <string>

namespace Roadmoor {

class NarrativeSystemManager;

class RideRoot {
 public:
  struct Lookups {
    std::function<NarrativeSystemManager*()> narrativeSystemManager;
    std::function<std::string()> currentRideSerializationName;
  };

  static void Install(Lookups lookups) { lookups_ = std::move(lookups); }
  static void Uninstall() { lookups_ = {}; }

  // The ride's hub; null while no ride root (or no hub) exists.
  [[nodiscard]] static NarrativeSystemManager* NarrativeHub() {
    return lookups_.narrativeSystemManager ? lookups_.narrativeSystemManager() : nullptr;
  }
  // Empty while no ride is current.
  [[nodiscard]] static std::string CurrentRideSerializationName() {
    return lookups_.currentRideSerializationName ? lookups_.currentRideSerializationName() : std::string();
  }

 private:
  static inline Lookups lookups_;
};

}  // namespace Roadmoor
