#pragma once
// TextController: makes the plain label on its node follow the player's font size setting
// and the current language's font size factor: size = (language factor x default size x
// setting factor), rounded half to even, at most enforcedMaxFontSize when enforced; a
// best-fit label is at least its best-fit minimum and takes the size as its maximum.
// Follows the settings record's font settings while enabled.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Persistence {
class SettingsData;
class SettingsService;
}  // namespace Tarnwick::Persistence
namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class TextController : public engine::Component {
 public:
  void UpdateFontSizeFromSettings();
  void ModifyFontSizeBy(float factor);
  // Back to the default size, for events bound in the editor.
  void ResetText();

  bool enforceMaxFontSize = false;
  int enforcedMaxFontSize = 64;
  int defaultSize = 0;               // the label's size at creation
  float fontScaleAdjustment = 1.0f;  // the setting's factor last applied
  engine::Ref<Tarnwick::Persistence::SettingsService> settingsService;
  engine::Ref<Tarnwick::Services::LocalizationService> localizationService;
  engine::Ref<engine::Text> textComponent;

  static void Describe(engine::TypeBuilder<TextController>& t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Unsubscribe(); }
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Unsubscribe();

  std::shared_ptr<Tarnwick::Persistence::SettingsData> subscribed_;
};

}  // namespace Roadmoor
