#pragma once
// SettingsScreenController: the main menu's settings screen over the settings record. Every
// widget writes its field of the record as it changes; the settings back button applies the
// whole record, writes it and goes back. The language, font size, volumes and display also
// change at once.
//   creation  looks up the settings, localisation and save-game services and fills the five
//             list screens (languages, quality levels, resolutions, render steps, displays)
//   Init      (main-menu initialiser, after the main screen's) UpdateFromSettings,
//             DisableUnsupportedFeatures, the wiring of every widget, then the selectable
//             groups of the screen, its pages and lists
//   OnSettingsEntered  (the main screen, before it pushes the settings) UpdateFromSettings
// Sliders and toggles reach their handlers through the Wrap… guards, so UpdateFromSettings
// sets every widget without a handler running. A stored font index, quality level or render
// step outside its table is shown at the nearest end of it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/render/Display.h"
#include "engine/ui/Toggle.h"
#include "ui/mainmenu/MainMenuReferences.h"

namespace Tarnwick::Persistence {
class PlayerService;
class SettingsData;
class SettingsService;
}  // namespace Tarnwick::Persistence
namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class MainScreenController;

class SettingsScreenController : public engine::Component {
 public:
  using Action = engine::Delegate<void()>;
  using ToggleAction = engine::Delegate<void(bool)>;
  using SliderAction = engine::Delegate<void(float)>;

  void Init();
  void OnSettingsEntered() { UpdateFromSettings(); }

  // Shows that page alone in the settings tab group and enters its selectable group.
  void ChangeSelectedTab(const MainMenuReferences::SettingsTabSubScreen& targetSubScreen);
  // Applies the whole record with the device capabilities, writes it, shows it again.
  void SaveSettings();
  void UpdateFromSettings();
  void UpdateAfterDropdownListSelection();
  void DisableUnsupportedFeatures();
  void RestoreLanguageDropdownListFormatting();
  static void SetToggleGroupInteractability(engine::ToggleGroup* toggleGroup, bool state);
  static void SetToggleGroupInteractability(engine::Toggle* toggle, bool state);

  // The handler, doing nothing while UpdateFromSettings runs; the toggle-on form also
  // ignores a toggle turned off.
  [[nodiscard]] Action WrapAction(std::function<void()> action);
  [[nodiscard]] ToggleAction WrapToggleAction(std::function<void(bool)> action);
  [[nodiscard]] ToggleAction WrapToggleOnAction(std::function<void()> action);
  [[nodiscard]] SliderAction WrapSliderAction(std::function<void(float)> action);

  // "W x H", with "  (aspect)" after it when asked and the device screen is 2:1 or wider.
  [[nodiscard]] std::string BuildResolutionString(const engine::Resolution& resolution, bool showAspect);
  // "<display name> (W x H)" with the display's own size.
  [[nodiscard]] std::string BuildDisplayString(const engine::Display& display, int displayNumber) const;
  // The first active display, or -1.
  [[nodiscard]] int FindCurrentDisplayIndex() const;
  void ToggleCheat() {}

  // Read-only views of the reference record (null without it).
  [[nodiscard]] const MainMenuReferences::SettingsScreen* SettingsScreen() const;
  [[nodiscard]] const MainMenuReferences::SettingsGeneralScreen* SettingsGeneralScreen() const;
  [[nodiscard]] const MainMenuReferences::SettingsVideoScreen* SettingsVideoScreen() const;
  [[nodiscard]] const MainMenuReferences::SettingsAudioScreen* SettingsAudioScreen() const;
  [[nodiscard]] const MainMenuReferences::SettingsControlsScreen* SettingsControlsScreen() const;
  [[nodiscard]] MainMenuReferences::SettingsLanguageScreen* SettingsLanguageScreen() const;
  [[nodiscard]] MainMenuReferences::SettingsQualityScreen* SettingsQualityScreen() const;
  [[nodiscard]] MainMenuReferences::SettingsResolutionScreen* SettingsResolutionScreen() const;
  [[nodiscard]] MainMenuReferences::SettingsRenderResolutionScreen* SettingsRenderResolutionScreen() const;
  [[nodiscard]] MainMenuReferences::SettingsDisplayScreen* SettingsDisplayScreen() const;
  [[nodiscard]] const MainMenuReferences::BaseScreen* CreditsScreen() const;
  [[nodiscard]] const MainMenuReferences::MainScreen* MainScreen() const;
  [[nodiscard]] MainMenuReferences::ScreenHistory* MainMenuHistory() const;
  [[nodiscard]] MainMenuReferences::ScreenGroup* SubScreenGroup() const;
  [[nodiscard]] Roadmoor::MainScreenController* MainScreenController() const;
  // The record in force; null without a settings service.
  [[nodiscard]] Tarnwick::Persistence::SettingsData* Settings() const;

  engine::Ref<MainMenuReferences> _mainMenuReferences;
  engine::Ref<Tarnwick::Persistence::SettingsService> _settingsService;
  engine::Ref<Tarnwick::Services::LocalizationService> _localizationService;
  engine::Ref<Tarnwick::Persistence::PlayerService> _saveGameService;

  std::vector<std::string> _languageCodes;
  std::vector<std::string> _qualityLocaKeys;
  std::vector<std::string> _renderResolutionLocaKeys;
  std::vector<engine::Resolution> _resolutions;
  // The displays as they were when the lists were made (their labels).
  std::vector<engine::Display> _displays;
  bool _duringUpdateFromSettings = false;
  std::string _lastCheckedLanguageCodeInDropdownList;

 protected:
  void Awake() override;

 private:
  void FillDropdownList(MainMenuReferences::SettingsDropdownListScreen* list, std::size_t count,
                        const std::vector<std::string>* keys, const std::vector<std::string>* texts);
  void WireListEntries(MainMenuReferences::SettingsDropdownListScreen* list,
                       void (SettingsScreenController::*select)(int));
  void OnLanguageSelected(int k);
  void OnQualitySelected(int k);
  void OnResolutionSelected(int k);
  void OnRenderResolutionSelected(int k);
  void OnDisplaySelected(int k);
  void AfterListSelection();
  void OnFontScaleChanged(float value);
  void OnInputSensitivityChanged(float value);
  void PushList(MainMenuReferences::SettingsDropdownListScreen* list);
  // The current culture's decimal mark, and a float's default text form with it.
  char DecimalMark();
  std::string CultureFloat(float value);
  // A term component's term, or "[ key ]" on its label when the key has no translation.
  void SetKeyedLabel(engine::loc::Localize* localize, engine::text::TextMesh* label, const std::string& key) const;

  std::string _decimalMarkCulture;
  char _decimalMark = 0;
};

}  // namespace Roadmoor
