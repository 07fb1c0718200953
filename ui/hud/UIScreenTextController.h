#pragma once
// UIScreenTextController: the ride's subtitle line, reached through the UIManager. Init reads
// the subtitle setting once for the ride (off: the line never shows) and picks the presenter
// for the platform. A timed line counts down on the narrative hub, so its time stands still
// in every pause; a new line replaces the previous one and its time starts afresh, and an
// untimed line stops any countdown, so an earlier line's time cannot clear it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/hud/IScreenTextController.h"
#include "ui/hud/NonVRScreenTextController.h"
#include "vr/OXR_SubtitlesController.h"

namespace Tarnwick::Services {
class LocalizationService;
}
namespace Tarnwick::Persistence {
class SettingsService;
}
namespace Roadmoor::UI {

class UIScreenTextController : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<NonVRScreenTextController> screenTextController2D;
  engine::Ref<VR::OXR_SubtitlesController> screenTextControllerVR;

  void Init();
  // Until cleared.
  void DisplayText(std::string_view key);
  // Nothing for a time of 0 or less.
  void DisplayText(std::string_view key, float displayTime);
  void ClearScreenText();
  [[nodiscard]] IScreenTextController* GetControllerForCurrentPlatform();

  // The key last shown, its time (none until cleared) and how many lines were shown.
  [[nodiscard]] const std::string& Key() const { return key_; }
  [[nodiscard]] std::optional<float> Duration() const { return duration_; }
  [[nodiscard]] int Count() const { return count_; }
  [[nodiscard]] float timer() const { return _timer; }

 protected:
  void OnDisable() override { StopCountdown(); }

 private:
  void Show(std::string_view key);
  void StartCountdown();
  void StopCountdown();
  void Countdown();

  Tarnwick::Services::LocalizationService* _localizationService = nullptr;
  Tarnwick::Persistence::SettingsService* _settingsService = nullptr;
  IScreenTextController* controller = nullptr;
  float _timer = 0.0f;
  bool subtitlesOn_ = true;
  bool counting_ = false;
  std::string key_;
  std::optional<float> duration_;
  int count_ = 0;
};

}  // namespace Roadmoor::UI
