#pragma once
// ScreenLayoutSwitcher: shows a screen's desktop or its mobile arrangement by the device's
// screen diagonal in whole inches: desktop from _minimumDesktopDiagonal up. Decided at
// creation (with _updateOnAwake), again whenever the quality settings are applied, and when
// the main menu's builder asks; onLayoutChanged follows each change (or forced decision).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "engine/data/Reflection.h"

namespace Tarnwick::Persistence {
class SettingsData;
class SettingsService;
}  // namespace Tarnwick::Persistence

namespace Roadmoor {

class ScreenLayoutSwitcher : public engine::Component {
 public:
  // Unless forced, nothing happens while the decision stays what it was.
  void UpdateLayoutObjects(bool forceUpdate);
  [[nodiscard]] bool HasDesktopLayout() const { return hasDesktopLayout_; }

  bool _updateOnAwake = true;
  float _minimumDesktopDiagonal = 10.0f;
  std::vector<engine::Ref<engine::Node>> _desktopLayoutObjects;
  std::vector<engine::Ref<engine::Node>> _mobileLayoutObjects;
  engine::BoundEvent<> onLayoutChanged;

  static void Describe(engine::TypeBuilder<ScreenLayoutSwitcher>& t);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnQualitySettingsApplied() { UpdateLayoutObjects(false); }

  bool hasDesktopLayout_ = false;
  engine::Ref<Tarnwick::Persistence::SettingsService> _settingsService;
  // The record subscribed to, so the same one is left again.
  std::shared_ptr<Tarnwick::Persistence::SettingsData> settings_;
};

}  // namespace Roadmoor
