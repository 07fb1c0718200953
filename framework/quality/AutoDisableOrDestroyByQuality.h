#pragma once
// AutoDisableOrDestroyByQuality: keeps its node only within a range of quality levels. It
// takes the settings record at creation (Awake) and follows its OnApplyQualitySettings;
// the first check runs at creation or in the first frame (Start) as runlevel says. Out of
// range the node is made inactive (and comes back with a later level in range) or
// destroyed for good.
#include <memory>

#include "engine/core/Component.h"
#include "framework/settings/SettingsData.h"

namespace Tarnwick::Utilities {

class AutoDisableOrDestroyByQuality : public engine::Component {
 public:
  using QualityLevelSettings = Persistence::SettingsDataQuality::QualityLevelSettings;
  enum class Reaction { DISABLE = 0, DESTROY = 1 };
  enum class Runlevel { CREATION = 0, START = 1 };

  Reaction reaction = Reaction::DISABLE;
  Runlevel runlevel = Runlevel::CREATION;
  // If the quality is lower than this, then the reaction will be executed
  QualityLevelSettings minimumQualityLevel = QualityLevelSettings::VERYLOW;
  // If the quality is higher than this, then the reaction will be executed
  QualityLevelSettings maximumQualityLevel = QualityLevelSettings::ULTRA;
  // The settings record, taken at creation; nothing happens without one.
  std::shared_ptr<Persistence::SettingsData> data;

  void Apply();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Tarnwick::Utilities
