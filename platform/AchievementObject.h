#pragma once
// AchievementObject: one achievement as a configuration asset (asset menu
// "RoadmoorGame/AchievementObject"): its identifiers on the stores and on which platform
// types it exists. Its text form, as log lines show it, is its asset name and type:
// "Ach01 (Roadmoor.AchievementObject)".
#include <string>

#include "engine/data/ConfigAsset.h"
#include "platform/AchievementPlatformType.h"

namespace Roadmoor {

class AchievementObject : public engine::ConfigAsset {
 public:
  std::string generalID;
  std::string xboxID;
  int ps4ID = 0;
  bool gamecenter = true;
  bool steam = true;
  bool playstation = true;
  bool xbox = true;
  bool gog = true;
  bool egs = true;

  // The flag of that platform type; false for Default, which no achievement exists on.
  [[nodiscard]] bool IsSupportedByPlatform(AchievementPlatformType type) const;
  [[nodiscard]] std::string ToString() const;
};

}  // namespace Roadmoor
