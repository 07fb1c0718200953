#pragma once
// GameConfig: the ordered rides and the index of the current ride (asset menu
// "RoadmoorGame/GameConfig"). A ride is identified by its index (0-based) or its number
// (index + 1); -1 means no ride. The asset enabled last is the static instance that the
// static queries read; enabling a second one logs a warning and replaces the first.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"
#include "flow/RideConfig.h"

class GameConfig : public engine::ConfigAsset {
 public:
  // Null for an index outside the list.
  [[nodiscard]] std::shared_ptr<RideConfig> GetRideConfig(int index) const;
  // This asset's current ride, or null.
  [[nodiscard]] std::shared_ptr<RideConfig> currentRide() const { return GetRideConfig(currentRideIndex); }
  void SetCurrentRideIndex(int index) { currentRideIndex = index; }

  // Null when no GameConfig has been enabled (or it was unloaded).
  [[nodiscard]] static GameConfig* staticInstance() { return _staticInstance.Get(); }
  // The static instance's current ride; null outside the list or without an instance.
  [[nodiscard]] static std::shared_ptr<RideConfig> CurrentRide();
  // That ride's scene set, or null.
  [[nodiscard]] static std::shared_ptr<Tarnwick::Services::SceneSet> currentSceneSet();
  [[nodiscard]] static int numRides();
  // currentRideIndex + 1 of the static instance; 0 when no ride is current.
  [[nodiscard]] static int GetRideNumber();

  // In ride order.
  std::vector<std::shared_ptr<RideConfig>> rides;
  int currentRideIndex = -1;

  static void Describe(engine::TypeBuilder<GameConfig>& t) {
    t.Field("rides", &GameConfig::rides).Field("currentRideIndex", &GameConfig::currentRideIndex, -1);
  }

 protected:
  void OnEnable() override;

 private:
  static inline engine::Ref<GameConfig> _staticInstance;
};
