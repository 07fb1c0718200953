#pragma once
// SaveVersionPanel: one side of the save-conflict prompt: the save's device, time of its last
// save and ride reached, and the button that keeps it. The keep action runs at most once per
// SetTexts, whether the button is pressed or the prompt's navigation asks.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "framework/persistence/XmlConvert.h"

namespace engine {
class Button;
}
namespace engine::text {
class TextMesh;
}
namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class SaveVersionPanel : public engine::Component {
 public:
  // Without the localisation service only the keep action is taken. Otherwise the labels
  // are translated ("SaveGame.Apple.Device", "SaveGame.LastSave", "SaveGame.Level"), an
  // empty device reads "Unknown", the date shows in the pattern "U" and an empty ride "-".
  void SetTexts(const std::string& device, Tarnwick::Persistence::DateTime lastSave, const std::string& ride,
                std::function<void()> onKeepButtonPressed);
  // On all six texts.
  void SetLineSpacing(float lineSpacing);
  void SelectButton();
  // Both run the keep action once and forget it.
  void InvokeOnKeep();
  void OnKeepButton();

  engine::Ref<engine::text::TextMesh> deviceLabel, deviceText, lastSaveDateLabel, lastSaveDateText, rideLabel,
      rideText;
  engine::Ref<engine::Button> keepButton;
  engine::Ref<Tarnwick::Services::LocalizationService> localizationService;
  std::function<void()> onKeepCallback;

  static void Describe(engine::TypeBuilder<SaveVersionPanel>& t);

 protected:
  // Takes the localisation service and makes OnKeepButton the button's only listener.
  void Awake() override;
};

}  // namespace Roadmoor
