#pragma once
// TestSettingsCallback: while enabled, listens to the six settings-applied events of the
// settings record (quality, resolution, volume, language, gameplay, font) with handlers that do
// nothing; it has no visible effect. Its handlers leave when it is disabled.
#include <memory>

#include "engine/core/Component.h"
#include "framework/settings/SettingsData.h"

namespace Roadmoor {

class TestSettingsCallback : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSettingsApplied() {}
  void OnFontSettingsApplied(float) {}

  // The record listened to, so the handlers leave the one they joined.
  std::shared_ptr<Tarnwick::Persistence::SettingsData> subscribed_;
};

}  // namespace Roadmoor
