#pragma once
// FontSizeScaler (kept for old screens; TextController takes its place): scales its labels'
// sizes by the screen's size class: the diagonal in whole inches (a reported dpi of 0 counts
// as defaultDPI) below MAXSIZE_SMALL gets scaleSmallScreen, below MAXSIZE_MEDIUM
// scaleMediumScreen, above MINSIZE_LARGE scaleLargeScreen, all times scaleNormal; sizes are
// rounded up. Done at creation and, while enabled, at every resolution or dpi change and
// every application of the font settings (whose factor it ignores).
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Text.h"
#include "ui/layout/RectTransformBehaviour.h"

namespace Tarnwick::Persistence {
class SettingsData;
class SettingsService;
}  // namespace Tarnwick::Persistence
namespace Tarnwick::Services {
class GameEventService;
}

namespace Roadmoor {

class FontSizeScaler : public RectTransformBehaviour {
 public:
  static constexpr float MAXSIZE_SMALL = 10.0f;
  static constexpr float MAXSIZE_MEDIUM = 18.0f;
  static constexpr float MINSIZE_LARGE = 29.0f;
  static constexpr float defaultDPI = 96.0f;

  void ScaleFontSizes();
  // The size the label had when this scaler was created; nothing for a label it never had.
  [[nodiscard]] std::optional<int> OriginalFontSize(const engine::Text& label) const;

  float scaleSmallScreen = 1.5f;
  float scaleMediumScreen = 1.25f;
  float scaleNormal = 1.0f;
  float scaleLargeScreen = 0.75f;
  bool autoFindAllAtCreation = true;
  std::vector<engine::Ref<engine::Text>> textComponents;
  // By the label's instance id.
  std::unordered_map<int, int> originalFontSizes;
  float appliedScale = 1.0f;
  engine::Ref<Tarnwick::Services::GameEventService> gameEventService;
  engine::Ref<Tarnwick::Persistence::SettingsService> settingsService;

  static void Describe(engine::TypeBuilder<FontSizeScaler>& t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFontSettingsApplied(float /*factor*/) { ScaleFontSizes(); }

  std::shared_ptr<Tarnwick::Persistence::SettingsData> subscribed_;
  engine::Ref<Tarnwick::Services::GameEventService> subscribedEvents_;
};

}  // namespace Roadmoor
