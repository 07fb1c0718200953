/*
 * Connects the settings pages and their selection lists to the stored settings data. Awake finds
 * the services and fills the five lists, Init then loads the stored values into the widgets, hides
 * what the device does not support and attaches the listeners. From there data flows both ways: a
 * listener writes its widget's value into the settings, and UpdateFromSettings writes the settings
 * back into the widgets with _duringUpdateFromSettings raised, so that the wrapped listeners stay
 * quiet. List entries are tied to their data by position alone, so each list and its backing
 * vector must keep the same order. Leaving through the settings screen's back button applies and
 * writes everything.
 */
#include "ui/mainmenu/SettingsScreenController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/SceneManager.h"
#include "engine/loc/CultureInfo.h"
#include "engine/loc/LocalizationPackage.h"
#include "engine/text/Utf32.h"
#include "framework/logging/CompositeFormat.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/FindService.h"
#include "framework/settings/SettingsDataFont.h"
#include "framework/settings/SettingsService.h"
#include "input/InputService.h"
#include "presentation/audio/SoundService.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/TranslationUtils.h"
#include "ui/mainmenu/ButtonWiring.h"
#include "ui/mainmenu/MainScreenController.h"
#include "vr/OXR.h"

namespace Roadmoor {
namespace {

using Tarnwick::Persistence::SettingsData;
using Tarnwick::Persistence::SettingsDataFont;
using Tarnwick::Services::FindService;
using Package = engine::loc::LocalizationPackage;
using Refs = MainMenuReferences;

// A name's position is the number OnQualitySelected casts to the quality level, and the name
// itself ends the translation key, as in "Settings.Graphics.Low" for index 1. Reordering the names
// would change what each entry stores.
constexpr const char* QUALITY_NAMES[] = {"VeryLow", "Low", "Mid", "High", "VeryHigh", "Ultra"};
// The list has one entry for each index that can be stored. Indices 0 to 3 share a label key and
// only index 4 has a different one, so entries are told apart by position and not by text.
constexpr const char* RENDER_RESOLUTION_NAMES[] = {"Full", "Full", "Full", "Full", "Half"};

// The controller's listeners are keyed by it: a second Init replaces them.
template <class E, class D>
void Listen(E& event, const D& listener) {
  // Removal finds the old listener by its key, the controller. An event therefore carries one
  // listener of this controller at a time, and a second Listen on the same event replaces the
  // first.
  event.RemoveListener(listener);
  event.AddListener(listener);
}

void Show(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}
void Show(engine::Component* component, bool shown) {
  if (component) component->node().SetActive(shown);
}

// Forces an index into 0 to count - 1: with a count of 6, index 9 becomes 5 and -1 becomes 0. The
// count must be at least 1, since std::clamp requires its lower bound not to exceed the upper one.
std::size_t Clamped(int index, std::size_t count) {
  return static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(count) - 1));
}

// A number's text with the given decimal mark in place of the point.
std::string WithMark(std::string text, char mark) {
  // Only the first point is replaced, which suffices for a number with a single decimal point.
  // Text without a point comes back unchanged.
  if (const auto point = text.find('.'); point != std::string::npos) text[point] = mark;
  return text;
}

// Translates a font scale index into its factor. An index outside the table takes the nearest end
// of it.
float FontFactor(int index) {
  return SettingsDataFont::FONT_SCALE_MAP[Clamped(index, SettingsDataFont::FONT_SCALE_MAP.size())];
}

}  // namespace

// --- views of the reference record ---

const Refs::SettingsScreen* SettingsScreenController::SettingsScreen() const {
  // The views return addresses inside the reference record, so they are valid only as long as that
  // record lives, and null means that the record is not set.
  return _mainMenuReferences ? &_mainMenuReferences->settingsScreen : nullptr;
}
const Refs::SettingsGeneralScreen* SettingsScreenController::SettingsGeneralScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->settingsGeneralScreen : nullptr;
}
const Refs::SettingsVideoScreen* SettingsScreenController::SettingsVideoScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->settingsVideoScreen : nullptr;
}
const Refs::SettingsAudioScreen* SettingsScreenController::SettingsAudioScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->settingsAudioScreen : nullptr;
}
const Refs::SettingsControlsScreen* SettingsScreenController::SettingsControlsScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->settingsControlsScreen : nullptr;
}
Refs::SettingsLanguageScreen* SettingsScreenController::SettingsLanguageScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->settingsLanguageScreen : nullptr;
}
Refs::SettingsQualityScreen* SettingsScreenController::SettingsQualityScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->settingsQualityScreen : nullptr;
}
Refs::SettingsResolutionScreen* SettingsScreenController::SettingsResolutionScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->settingsResolutionScreen : nullptr;
}
Refs::SettingsRenderResolutionScreen* SettingsScreenController::SettingsRenderResolutionScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->settingsRenderResolutionScreen : nullptr;
}
Refs::SettingsDisplayScreen* SettingsScreenController::SettingsDisplayScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->settingsDisplayScreen : nullptr;
}
const Refs::BaseScreen* SettingsScreenController::CreditsScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->creditsScreen : nullptr;
}
const Refs::MainScreen* SettingsScreenController::MainScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->mainScreen : nullptr;
}
Refs::ScreenHistory* SettingsScreenController::MainMenuHistory() const {
  return _mainMenuReferences ? &_mainMenuReferences->MainMenuHistory : nullptr;
}
Refs::ScreenGroup* SettingsScreenController::SubScreenGroup() const {
  return _mainMenuReferences ? &_mainMenuReferences->SettingsSubScreenGroup : nullptr;
}
Roadmoor::MainScreenController* SettingsScreenController::MainScreenController() const {
  return _mainMenuReferences ? _mainMenuReferences->mainScreenController.Get() : nullptr;
}
// Null both when the service is missing and when it holds no data, so callers need only one test.
SettingsData* SettingsScreenController::Settings() const {
  auto* service = _settingsService.Get();
  return service ? service->Settings().get() : nullptr;
}

// --- creation: the five lists ---

void SettingsScreenController::Awake() {
  // The lists are filled here and wired in Init, which walks the entries that exist by then.
  // Entries created after Init would have no listener until it runs again.
  _settingsService = FindService<Tarnwick::Persistence::SettingsService>();
  _localizationService = FindService<Tarnwick::Services::LocalizationService>();
  _saveGameService = FindService<Tarnwick::Persistence::PlayerService>();
  if (!_settingsService) engine::Log::Warning("[MainMenu] No SettingsService: the settings screens change nothing", this);

  _languageCodes = Package::GetAllLanguagesCode();
  std::vector<std::string> languageKeys;
  // Each key is the fixed prefix plus the language code, so "en" gives "Settings.Language.en". The
  // keys follow the order of _languageCodes, which OnLanguageSelected indexes with the entry's
  // number.
  for (const std::string& code : _languageCodes) languageKeys.push_back("Settings.Language." + code);
  FillDropdownList(SettingsLanguageScreen(), _languageCodes.size(), &languageKeys, nullptr);

  _qualityLocaKeys.clear();
  for (const char* name : QUALITY_NAMES) _qualityLocaKeys.push_back(std::string("Settings.Graphics.") + name);
  FillDropdownList(SettingsQualityScreen(), _qualityLocaKeys.size(), &_qualityLocaKeys, nullptr);

  auto* service = _settingsService.Get();
  // Without a service or device capabilities the list is simply empty, and FillDropdownList
  // accepts a count of 0.
  _resolutions = service && service->deviceCapabilities ? service->deviceCapabilities->SupportsResolutions()
                                                          : std::vector<engine::Resolution>{};
  std::vector<std::string> resolutionTexts;
  for (const engine::Resolution& r : _resolutions) resolutionTexts.push_back(BuildResolutionString(r, true));
  FillDropdownList(SettingsResolutionScreen(), _resolutions.size(), nullptr, &resolutionTexts);

  _renderResolutionLocaKeys.clear();
  for (const char* name : RENDER_RESOLUTION_NAMES)
    _renderResolutionLocaKeys.push_back(std::string("Settings.RenderResolution.") + name);
  FillDropdownList(SettingsRenderResolutionScreen(), _renderResolutionLocaKeys.size(), &_renderResolutionLocaKeys,
                   nullptr);

  const auto displays = engine::Display::displays();
  // The displays are copied, so the entries' texts are fixed at this point. The selection handler
  // and the search for the active display ask the engine again instead of using this copy.
  _displays.assign(displays.begin(), displays.end());
  std::vector<std::string> displayTexts;
  for (std::size_t k = 0; k < _displays.size(); ++k)
    displayTexts.push_back(BuildDisplayString(_displays[k], static_cast<int>(k) + 1));
  FillDropdownList(SettingsDisplayScreen(), _displays.size(), nullptr, &displayTexts);
}

// Creates count entries under the list's toggle group. The caller passes either keys, which are
// translated, or texts, which are shown as they are; the one passed must hold at least count
// strings, and keys win if both are given.
void SettingsScreenController::FillDropdownList(Refs::SettingsDropdownListScreen* list, std::size_t count,
                                                const std::vector<std::string>* keys,
                                                const std::vector<std::string>* texts) {
  if (!list) return;
  engine::ToggleGroup* group = list->toggleGroup.Get();
  // The group and the template are required only when there is something to create, so an empty
  // list raises no error.
  if (count > 0 && (!group || !list->toggleTemplate)) {
    engine::Log::Error("[MainMenu] A settings list has no toggle group or entry template; it stays empty", this);
    return;
  }
  for (std::size_t k = 0; k < count; ++k) {
    engine::Node* node = engine::SceneManager::Instantiate(*list->toggleTemplate, &group->node());
    auto* entry = node ? node->GetComponentInChildren<SettingsDropdownListEntry>(true) : nullptr;
    if (!entry) {
      engine::Log::Error("[MainMenu] The settings list entry template holds no SettingsDropdownListEntry", this);
      return;
    }
    // Entries are appended, so entry k matches data index k only if the list was empty before. If
    // a later instantiation fails, the entries made up to then remain.
    list->entries.emplace_back(entry);
    if (auto* toggle = entry->toggle.Get()) toggle->SetGroup(group);
    if (keys) {
      SetKeyedLabel(entry->localize.Get(), entry->text.Get(), (*keys)[k]);
    } else if (auto* label = entry->text.Get()) {
      // The translating component is switched off first, because this text is ready-made and has
      // no key of its own to be translated from.
      if (auto* localize = entry->localize.Get()) localize->SetEnabled(false);
      label->SetText((*texts)[k]);
    }
  }
}

char SettingsScreenController::DecimalMark() {
  const engine::loc::CultureInfo& culture = engine::loc::CultureInfo::CurrentCulture();
  // Asking the culture formats a number through ICU: once per culture is enough.
  if (culture.Name() != _decimalMarkCulture || _decimalMark == 0) {
    const std::string sample = culture.FormatNumber(0.5, 1);
    // The sample for 0.5 has three bytes when the mark is a single byte: "0,5" yields ','. Any
    // other length, for example from a mark that takes several bytes in UTF-8, falls back to the
    // point, since the result is a single char.
    _decimalMark = sample.size() == 3 ? sample[1] : '.';
    _decimalMarkCulture = culture.Name();
  }
  return _decimalMark;
}

// Formats the number first and swaps the mark afterwards, so with a comma culture 1.5 is shown as
// "1,5".
std::string SettingsScreenController::CultureFloat(float value) {
  std::string text;
  Tarnwick::AppendFloat(value, text);
  return WithMark(std::move(text), DecimalMark());
}

// The term is stored even when no translation exists. In that case the label shows the key in
// brackets, such as "[ Settings.Graphics.Low ]", which makes a missing translation visible, and
// OnLocalize is not called, so that it cannot replace this text.
void SettingsScreenController::SetKeyedLabel(engine::loc::Localize* localize, engine::text::TextMesh* label,
                                             const std::string& key) const {
  if (localize) localize->term = key;
  if (!Cindervale::TranslationUtils::HasTranslate(key, true)) {
    if (label) label->SetText("[ " + key + " ]");
    return;
  }
  if (localize) localize->OnLocalize();
}

// --- Init: the wiring ---

SettingsScreenController::Action SettingsScreenController::WrapAction(std::function<void()> action) {
  // The key is the controller, which lets a later wiring replace this one. The action may capture
  // a plain this, because the Ref is tested before the action runs; while UpdateFromSettings is
  // filling the widgets the action is skipped.
  return Action::Keyed(this, [self = engine::Ref<SettingsScreenController>(this), action = std::move(action)] {
    if (self && !self->_duringUpdateFromSettings) action();
  });
}

SettingsScreenController::ToggleAction SettingsScreenController::WrapToggleAction(std::function<void(bool)> action) {
  return ToggleAction::Keyed(this, [self = engine::Ref<SettingsScreenController>(this),
                                    action = std::move(action)](bool isOn) {
    if (self && !self->_duringUpdateFromSettings) action(isOn);
  });
}

// In a toggle group one choice changes two toggles: the old one goes off and the new one on. Only
// the change to on runs the action, so a choice is handled once.
SettingsScreenController::ToggleAction SettingsScreenController::WrapToggleOnAction(std::function<void()> action) {
  return ToggleAction::Keyed(this, [self = engine::Ref<SettingsScreenController>(this),
                                    action = std::move(action)](bool isOn) {
    if (self && !self->_duringUpdateFromSettings && isOn) action();
  });
}

// The guard matters most for sliders: loading a value such as the font scale into one would
// otherwise run its handler and write the setting again.
SettingsScreenController::SliderAction SettingsScreenController::WrapSliderAction(std::function<void(float)> action) {
  return SliderAction::Keyed(this, [self = engine::Ref<SettingsScreenController>(this),
                                    action = std::move(action)](float value) {
    if (self && !self->_duringUpdateFromSettings) action(value);
  });
}

// The stored values are loaded and unsupported widgets hidden before the wiring starts. Both steps
// return quietly without a reference record; the error is then reported once, below.
void SettingsScreenController::Init() {
  UpdateFromSettings();
  DisableUnsupportedFeatures();
  if (!_mainMenuReferences) {
    engine::Log::Error("[MainMenu] SettingsScreenController has no MainMenuReferences; no widget is wired", this);
    return;
  }
  Refs& r = *_mainMenuReferences;
  // Listeners call these helpers when they fire, so they look up the settings and the main
  // controller at that time and keep no pointer from the time of wiring.
  const auto settings = [this] { return Settings(); };
  const auto main = [this] { return MainScreenController(); };

  // 1, 2
  Wire(r.settingsScreen.screen ? r.settingsScreen.screen->backButton.Get() : nullptr, WrapAction([this, main] {
         // Saving comes before the pop and does not depend on a main controller. The main screen's
         // buttons are refreshed in between because its spacer depends on the font scale, which
         // may have changed on these pages.
         SaveSettings();
         if (auto* m = main()) {
           m->UpdateButtonInteractability();
           m->PopScreen();
         }
       }));
  Wire(r.settingsScreen.creditsButton.Get(), WrapAction([this, main] {
         if (auto* m = main(); m && CreditsScreen()) m->PushScreen(CreditsScreen()->screen.Get(), true);
       }));
  Wire(r.settingsScreen.achievementsButton.Get(), WrapAction([] {}));
  for (engine::Button* hidden : {r.settingsScreen.supportButton.Get(), r.settingsScreen.privacyButton.Get(),
                                 r.settingsScreen.websiteButton.Get(), r.settingsScreen.facebookButton.Get(),
                                 r.settingsScreen.twitterButton.Get()})
    Show(hidden, false);

  // 3
  for (const Refs::SettingsTabSubScreen* page :
       {static_cast<const Refs::SettingsTabSubScreen*>(&r.settingsGeneralScreen),
        static_cast<const Refs::SettingsTabSubScreen*>(&r.settingsVideoScreen),
        static_cast<const Refs::SettingsTabSubScreen*>(&r.settingsAudioScreen),
        static_cast<const Refs::SettingsTabSubScreen*>(&r.settingsControlsScreen)})
    if (auto* tab = page->tabToggle.Get()) Listen(tab->onValueChanged, WrapToggleOnAction([this, page] {
                                                   // The page is captured as a pointer into the
                                                   // reference record and read when the tab is switched
                                                   // on, so the record has to outlive the listener.
                                                   ChangeSelectedTab(*page);
                                                 }));

  // 4, 5, 6, 7
  auto& general = r.settingsGeneralScreen;
  Wire(general.lanquageSelectionButton.Get(), WrapAction([this] {
         auto* list = SettingsLanguageScreen();
         PushList(list);
         MainMenuScreen* screen = list ? list->screen.Get() : nullptr;
         if (auto* input = FindService<InputService>(); input && screen)
           input->EnterSelectableGroup(screen->SelectableGroup(), EnterFlags::None, 0);
         // Done when the list is opened, because the way the entries must be written depends on
         // the language current at that moment, and that may have changed since the list was
         // filled.
         RestoreLanguageDropdownListFormatting();
       }));
  if (auto* slider = general.fontScaleSlider.Get())
    Listen(slider->onValueChanged, WrapSliderAction([this](float v) { OnFontScaleChanged(v); }));
  if (auto* toggle = general.subtitlesToggle.Get())
    Listen(toggle->onValueChanged, WrapToggleAction([settings](bool on) {
             if (auto* s = settings()) s->languageSettings.subtitlesOn = on;
           }));
  Wire(general.deleteSavegameButton.Get(), WrapAction([this, main] {
         auto* m = main();
         if (!m) return;
         m->OpenDialogMessageBox("Dialog.Savegame.DeleteNoCloud", "General.Yes", "General.No",
                                 WrapAction([this, main] {
                                   // The save game is reset first and the dialog popped
                                   // afterwards. The pop is part of this action because the dialog
                                   // helper passes the yes action on without adding one.
                                   if (auto* player = _saveGameService.Get()) player->Reset(true);
                                   if (auto* m2 = main()) m2->PopScreen();
                                 }));
       }));

  // 6, 8, 9, 10
  auto& video = r.settingsVideoScreen;
  if (auto* toggle = video.fullscreenModeToggle.Get())
    Listen(toggle->onValueChanged, WrapToggleAction([settings](bool on) {
             // This changes the stored value only. It is applied and written later, when
             // SaveSettings runs from the settings screen's back button; the other plain toggles
             // work the same way.
             if (auto* s = settings()) s->resolutionSettings.isFullscreen = on;
           }));
  if (auto* toggle = video.showFramerateToggle.Get())
    Listen(toggle->onValueChanged, WrapToggleAction([settings](bool on) {
             if (auto* s = settings()) s->showFramerate = on;
           }));
  Wire(video.qualityLevelButton.Get(), WrapAction([this] { PushList(SettingsQualityScreen()); }));
  Wire(video.resolutionButton.Get(), WrapAction([this] { PushList(SettingsResolutionScreen()); }));
  Wire(video.renderResolutionButton.Get(), WrapAction([this] { PushList(SettingsRenderResolutionScreen()); }));
  Wire(video.displayButton.Get(), WrapAction([this] { PushList(SettingsDisplayScreen()); }));
  if (auto* slider = video.gammaSlider.Get())
    Listen(slider->onValueChanged,
           WrapSliderAction([this](float) { engine::Log::Error("NOT YET IMPLEMENTED", this); }));
  Wire(video.autoDetectButton.Get(), WrapAction([this, main] {
         auto* m = main();
         if (!m) return;
         m->OpenDialogMessageBox("Dialog.PerformanceTestAsk", "General.Yes", "General.No", WrapAction([this, main] {
                                   // The request is written to storage at once and does not wait
                                   // for SaveSettings, as the next dialog speaks of a restart and
                                   // the flag has to survive it.
                                   if (auto* s = Settings()) s->qualitySettings.autoDetectPending = true;
                                   if (auto* service = _settingsService.Get()) service->Write();
                                   auto* m2 = main();
                                   if (!m2) return;
                                   // The question is popped before the next dialog is pushed, so
                                   // one dialog is on the history at a time and the single pop
                                   // below leads back to the settings.
                                   m2->PopScreen();
                                   m2->OpenDialogMessageBox("Dialog.RestartToApply", "General.Ok", "",
                                                            WrapAction([main] {
                                                              if (auto* m3 = main()) m3->PopScreen();
                                                            }));
                                 }));
       }));

  // 11
  auto& audio = r.settingsAudioScreen;
  using Channel = void (SoundService_Volume::*)(float) const;
  // Builds the listener for one volume slider from a setter of the sound service and the matching
  // settings field. The two must name the same channel, since nothing else links what is heard to
  // what is stored.
  const auto volume = [this, settings](engine::Slider* slider, Channel set, float Tarnwick::Persistence::SettingsDataAudio::*field) {
    if (!slider) return;
    Listen(slider->onValueChanged, WrapSliderAction([settings, set, field](float v) {
             // The volume is heard while the slider moves, and the stored value is updated even
             // when there is no sound service.
             if (auto* sound = FindService<SoundService>()) (sound->Volume.*set)(v);
             if (auto* s = settings()) s->audioSettings.*field = v;
           }));
  };
  using Audio = Tarnwick::Persistence::SettingsDataAudio;
  volume(audio.masterVolumeSlider.Get(), &SoundService_Volume::SetMasterVolume, &Audio::master);
  volume(audio.musicVolumeSlider.Get(), &SoundService_Volume::SetMusicVolume, &Audio::music);
  volume(audio.soundVolumeSlider.Get(), &SoundService_Volume::SetSoundVolume, &Audio::sound);
  volume(audio.voiceVolumeSlider.Get(), &SoundService_Volume::SetVoiceVolume, &Audio::voice);

  // 12, 6
  auto& controls = r.settingsControlsScreen;
  if (auto* slider = controls.inputSensitivitySlider.Get())
    Listen(slider->onValueChanged, WrapSliderAction([this](float v) { OnInputSensitivityChanged(v); }));
  if (auto* toggle = controls.invertVerticalToggle.Get())
    Listen(toggle->onValueChanged, WrapToggleAction([settings](bool on) {
             if (auto* s = settings()) s->gameplaySettings.invertYAxis = on;
           }));

  // 13, 14
  for (Refs::SettingsDropdownListScreen* list :
       std::initializer_list<Refs::SettingsDropdownListScreen*>{&r.settingsLanguageScreen, &r.settingsQualityScreen,
                                                                &r.settingsResolutionScreen, &r.settingsRenderResolutionScreen,
                                                                &r.settingsDisplayScreen})
    if (MainMenuScreen* screen = list->screen.Get())
      Wire(screen->backButton.Get(), WrapAction([main] {
             // These back buttons only pop. Saving is left to the settings screen below, whose own
             // back button stores whatever was chosen in a list.
             if (auto* m = main()) m->PopScreen();
           }));
  WireListEntries(&r.settingsLanguageScreen, &SettingsScreenController::OnLanguageSelected);
  WireListEntries(&r.settingsQualityScreen, &SettingsScreenController::OnQualitySelected);
  WireListEntries(&r.settingsResolutionScreen, &SettingsScreenController::OnResolutionSelected);
  WireListEntries(&r.settingsRenderResolutionScreen, &SettingsScreenController::OnRenderResolutionSelected);
  WireListEntries(&r.settingsDisplayScreen, &SettingsScreenController::OnDisplaySelected);

  // The selectable groups, with their selectables expanded.
  for (const Refs::BaseScreen* record : std::initializer_list<const Refs::BaseScreen*>{
           &r.settingsScreen, &r.settingsGeneralScreen, &r.settingsVideoScreen, &r.settingsAudioScreen,
           &r.settingsControlsScreen, &r.settingsLanguageScreen, &r.settingsQualityScreen, &r.settingsResolutionScreen,
           &r.settingsRenderResolutionScreen, &r.settingsDisplayScreen})
    if (MainMenuScreen* screen = record->screen.Get())
      if (auto* group = screen->SelectableGroup()) group->Init(true);
}

// Must be given an existing list, as it is used without a test. Entries without a toggle are
// skipped but still count, so the indices of the ones after them stay aligned with the data.
void SettingsScreenController::WireListEntries(Refs::SettingsDropdownListScreen* list,
                                               void (SettingsScreenController::*select)(int)) {
  for (std::size_t k = 0; k < list->entries.size(); ++k) {
    auto* entry = list->entries[k].Get();
    auto* toggle = entry ? entry->toggle.Get() : nullptr;
    if (!toggle) continue;
    // Captured by value, so that each listener keeps its own entry's number after the loop has
    // ended.
    const int index = static_cast<int>(k);
    Listen(toggle->onValueChanged, WrapToggleOnAction([this, select, index] { (this->*select)(index); }));
  }
}

void SettingsScreenController::PushList(Refs::SettingsDropdownListScreen* list) {
  if (auto* m = MainScreenController(); m && list) m->PushScreen(list->screen.Get(), true);
}

// --- the handlers ---

void SettingsScreenController::OnFontScaleChanged(float value) {
  // The slider carries an index into the font scale table, not a factor. The cast cuts off any
  // fraction, so 2.7 gives index 2.
  const int index = static_cast<int>(value);
  SettingsData* s = Settings();
  if (!s) return;
  s->GetDeviceScreenSettings().fontScaleIdx = index;
  // The general page's record is used without a test. This relies on the slider's listener being
  // attached in Init only after the reference record was found.
  if (auto* text = SettingsGeneralScreen()->fontSizeText.Get()) text->SetText(CultureFloat(FontFactor(index)));
  // The font size is applied while the slider moves, without waiting for SaveSettings.
  s->ApplyFontSizeSettings(index);
}

// Stores the sensitivity in steps of a tenth. With the usual rounding mode 0.25 becomes 2.5, then
// 2, and is stored as 0.2, while 0.75 becomes 7.5, then 8, and is stored as 0.8. The text shows
// the rounded number; the slider itself is not moved here.
void SettingsScreenController::OnInputSensitivityChanged(float value) {
  // Whole tenths, a half going to the even one.
  const float stored = std::nearbyint(value * 10.0f) * 0.1f;
  if (auto* s = Settings()) s->gameplaySettings.inputSensitivity = stored;
  if (auto* text = SettingsControlsScreen()->inputSensitivityText.Get()) text->SetText(CultureFloat(stored));
}

void SettingsScreenController::OnLanguageSelected(int k) {
  // The cast to an unsigned type turns a negative index into a huge one, so this single comparison
  // rejects both ends. A rejected index also leaves the list open, as the pop is in
  // AfterListSelection.
  if (static_cast<std::size_t>(k) >= _languageCodes.size()) return;
  const std::string code = _languageCodes[static_cast<std::size_t>(k)];
  if (auto* s = Settings()) s->languageSettings.languageCode = code;
  // The language has to be switched before AfterListSelection, which builds the language button's
  // label from the package's current language and not from the stored code.
  if (auto* loc = _localizationService.Get()) loc->SetLanguageCode(code);
  AfterListSelection();
}

// The entry's number is the level, so this depends on the list following the order of
// QUALITY_NAMES. Choosing the level already set writes nothing but still closes the list.
void SettingsScreenController::OnQualitySelected(int k) {
  using Q = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;
  if (auto* s = Settings(); s && s->qualitySettings.qualityLevel != static_cast<Q>(k))
    s->qualitySettings.qualityLevel = static_cast<Q>(k);
  AfterListSelection();
}

void SettingsScreenController::OnResolutionSelected(int k) {
  // An index outside the known resolutions changes no setting, yet the list is closed all the
  // same. Width and height are set together, since the pair is what later identifies the current
  // entry.
  if (auto* s = Settings(); s && static_cast<std::size_t>(k) < _resolutions.size()) {
    auto& screen = s->GetDeviceScreenSettings();
    screen.width = _resolutions[static_cast<std::size_t>(k)].width;
    screen.height = _resolutions[static_cast<std::size_t>(k)].height;
  }
  AfterListSelection();
}

void SettingsScreenController::OnRenderResolutionSelected(int k) {
  using R = Tarnwick::Persistence::SettingsDataResolution::RenderResolutionIndex;
  if (auto* s = Settings()) s->resolutionSettings.renderResolutionIndex = static_cast<R>(k);
  AfterListSelection();
}

void SettingsScreenController::OnDisplaySelected(int k) {
  // The displays are asked for again, so an index is checked against those present now. If the
  // chosen one is gone, nothing is activated.
  const auto displays = engine::Display::displays();
  if (static_cast<std::size_t>(k) < displays.size()) {
    // The chosen display takes over the size and refresh rate in use at this moment; these are
    // read before the activation.
    const engine::Resolution current = engine::Display::currentResolution();
    displays[static_cast<std::size_t>(k)].Activate(current.width, current.height, current.refreshRate);
  }
  AfterListSelection();
  // The full refresh recomputes which display is active and marks its entry, so the list follows
  // what the engine reports even if the activation changed nothing.
  UpdateFromSettings();
}

// Refreshes the labels on the page beneath before the list is popped, so the new choice can be
// read as soon as that page is back.
void SettingsScreenController::AfterListSelection() {
  UpdateAfterDropdownListSelection();
  if (auto* m = MainScreenController()) m->PopScreen();
}

// --- operations ---

void SettingsScreenController::ChangeSelectedTab(const Refs::SettingsTabSubScreen& targetSubScreen) {
  MainMenuScreen* screen = targetSubScreen.screen.Get();
  if (auto* group = SubScreenGroup()) group->ShowExclusive(screen);
  if (auto* selectables = screen ? screen->SelectableGroup() : nullptr)
    if (auto* input = FindService<InputService>()) input->EnterSelectableGroup(selectables, EnterFlags::None, 0);
}

void SettingsScreenController::SaveSettings() {
  auto* service = _settingsService.Get();
  SettingsData* s = Settings();
  // Without device capabilities nothing is applied and nothing is written either, so the changes
  // stay in memory.
  if (!service || !s || !service->deviceCapabilities) return;
  // The order matters: the settings are applied first, then written, and finally read back into
  // the widgets, so any adjustment made while applying reaches both the storage and the screen.
  s->ApplySettings(*service->deviceCapabilities);
  service->Write();
  UpdateFromSettings();
}

void SettingsScreenController::UpdateFromSettings() {
  SettingsData* s = Settings();
  if (!s || !_mainMenuReferences) return;
  // Raised only after the early return and lowered on the last line, with no return in between. An
  // exit added in the middle would leave it raised, and every wrapped listener would stop
  // responding.
  _duringUpdateFromSettings = true;
  const Refs& r = *_mainMenuReferences;
  const auto toggle = [](engine::Toggle* t, bool on) {
    if (t) t->SetIsOn(on);
  };
  const auto slider = [](engine::Slider* sl, float value) {
    if (sl) sl->SetValue(value);
  };

  toggle(r.settingsGeneralScreen.subtitlesToggle.Get(), s->languageSettings.subtitlesOn);
  const int fontIdx = s->GetDeviceScreenSettings().fontScaleIdx;
  slider(r.settingsGeneralScreen.fontScaleSlider.Get(), static_cast<float>(fontIdx));
  if (auto* text = r.settingsGeneralScreen.fontSizeText.Get()) text->SetText(CultureFloat(FontFactor(fontIdx)));
  slider(r.settingsAudioScreen.masterVolumeSlider.Get(), s->audioSettings.master);
  slider(r.settingsAudioScreen.musicVolumeSlider.Get(), s->audioSettings.music);
  slider(r.settingsAudioScreen.soundVolumeSlider.Get(), s->audioSettings.sound);
  slider(r.settingsAudioScreen.voiceVolumeSlider.Get(), s->audioSettings.voice);
  toggle(r.settingsVideoScreen.fullscreenModeToggle.Get(), s->resolutionSettings.isFullscreen);
  // There is no stored gamma value to load; the slider is set to 1 and DisableUnsupportedFeatures
  // makes it unresponsive.
  slider(r.settingsVideoScreen.gammaSlider.Get(), 1.0f);
  toggle(r.settingsVideoScreen.showFramerateToggle.Get(), s->showFramerate);
  const float sensitivity = s->gameplaySettings.inputSensitivity;
  slider(r.settingsControlsScreen.inputSensitivitySlider.Get(), sensitivity);
  // Written with exactly one decimal, matching the tenths the slider's handler stores: 0.5 appears
  // as "0.5", or as "0,5" where the culture uses a comma.
  if (auto* text = r.settingsControlsScreen.inputSensitivityText.Get())
    text->SetText(WithMark(fmt::format("{:.1f}", sensitivity), DecimalMark()));
  toggle(r.settingsControlsScreen.invertVerticalToggle.Get(), s->gameplaySettings.invertYAxis);

  // Sets every entry's toggle from a test on its index, so the old choice is cleared in the same
  // pass that marks the new one. Missing entries are skipped without shifting the indices.
  const auto mark = [&toggle](const Refs::SettingsDropdownListScreen& list, auto isCurrent) {
    for (std::size_t k = 0; k < list.entries.size(); ++k)
      if (auto* entry = list.entries[k].Get()) toggle(entry->toggle.Get(), isCurrent(k));
  };
  const std::string& languageCode = Package::CurrentLanguageCode();
  mark(r.settingsLanguageScreen,
       [&](std::size_t k) { return k < _languageCodes.size() && _languageCodes[k] == languageCode; });
  // A stored level beyond the list marks the nearest entry: 7 marks index 5, the last of the six.
  // The label code clamps the same way, so the marked entry and the label agree.
  const std::size_t quality = Clamped(static_cast<int>(s->qualitySettings.qualityLevel), _qualityLocaKeys.size());
  mark(r.settingsQualityScreen, [&](std::size_t k) { return k == quality; });
  const auto& screen = s->GetDeviceScreenSettings();
  // Both dimensions must match. A stored size the device does not list marks no entry, while the
  // label on the video page still shows it.
  mark(r.settingsResolutionScreen, [&](std::size_t k) {
    return k < _resolutions.size() && _resolutions[k].width == screen.width && _resolutions[k].height == screen.height;
  });
  const std::size_t render =
      Clamped(static_cast<int>(s->resolutionSettings.renderResolutionIndex), _renderResolutionLocaKeys.size());
  mark(r.settingsRenderResolutionScreen, [&](std::size_t k) { return k == render; });
  const int display = FindCurrentDisplayIndex();
  // With no active display the index is -1, which equals no entry number, so nothing is marked.
  mark(r.settingsDisplayScreen, [&](std::size_t k) { return static_cast<int>(k) == display; });

  UpdateAfterDropdownListSelection();
  _duringUpdateFromSettings = false;
}

// Rewrites the labels on the general and video pages that show the current choice of each list. It
// sets texts only and changes no toggle or slider, so it can run outside the guarded update, as it
// does after a selection.
void SettingsScreenController::UpdateAfterDropdownListSelection() {
  SettingsData* s = Settings();
  if (!s || !_mainMenuReferences) return;
  const Refs& r = *_mainMenuReferences;
  if (auto* localize = r.settingsGeneralScreen.lanquageSelectionLocalize.Get()) {
    // The current language comes from the package, so the label names the language actually in
    // use, even if the stored code differs.
    const std::string key = "Settings.Language." + Package::CurrentLanguageCode();
    SetKeyedLabel(localize, localize->GetComponent<engine::text::TextMesh>(), key);
  }
  if (auto* localize = r.settingsVideoScreen.qualityLevelLocalize.Get()) {
    const std::size_t quality = Clamped(static_cast<int>(s->qualitySettings.qualityLevel), _qualityLocaKeys.size());
    SetKeyedLabel(localize, localize->GetComponent<engine::text::TextMesh>(), _qualityLocaKeys[quality]);
  }
  if (auto* text = r.settingsVideoScreen.resolutionText.Get()) {
    const auto& screen = s->GetDeviceScreenSettings();
    text->SetText(BuildResolutionString({screen.width, screen.height}, false));
  }
  if (auto* localize = r.settingsVideoScreen.renderResolutionLocalize.Get()) {
    const std::size_t render =
        Clamped(static_cast<int>(s->resolutionSettings.renderResolutionIndex), _renderResolutionLocaKeys.size());
    SetKeyedLabel(localize, localize->GetComponent<engine::text::TextMesh>(), _renderResolutionLocaKeys[render]);
  }
  // Display numbers start at 1 while indices start at 0. If no display is active, the index of -1
  // turns into number 0.
  if (auto* text = r.settingsVideoScreen.displayText.Get())
    text->SetText(BuildDisplayString(engine::Display::main(), FindCurrentDisplayIndex() + 1));
}

std::string SettingsScreenController::BuildResolutionString(const engine::Resolution& resolution, bool showAspect) {
  std::string text = Tarnwick::FormatComposite("{0} x {1}", resolution.width, resolution.height);
  SettingsData* s = Settings();
  if (!showAspect || !s) return text;
  const auto& screen = s->GetDeviceScreenSettings();
  // The condition looks at the stored screen size, not at the resolution being described, so
  // either all entries of the list carry a ratio or none do. The division is between integers:
  // 3440 / 1440 gives 2 and passes, 1920 / 1080 gives 1 and does not. The height tests prevent a
  // division by zero.
  if (screen.height != 0 && screen.width / screen.height >= 2 && resolution.height != 0) {
    // For 3440 x 1440 the ratio is 2.388, shown as "(2.39)". A portrait 1080 x 1920 gives 0.56,
    // from which the leading zero is then dropped.
    const float aspect = static_cast<float>(resolution.width) / static_cast<float>(resolution.height);
    std::string number = WithMark(fmt::format("{:.2f}", aspect), DecimalMark());
    // "#.00": no leading zero before the mark.
    if (number.size() > 1 && number[0] == '0') number.erase(0, 1);
    text += "  (" + number + ")";
  }
  return text;
}

std::string SettingsScreenController::BuildDisplayString(const engine::Display& display, int displayNumber) const {
  auto* loc = _localizationService.Get();
  // Without a localization service the bare number stands in for the name, giving for example "1
  // (1920 x 1080)".
  const std::string name = loc ? loc->BuildDisplayName(displayNumber) : Tarnwick::TextOf(displayNumber);
  return Tarnwick::FormatComposite("{0} ({1} x {2})", name, display.systemWidth(), display.systemHeight());
}

// Returns the first active display in the engine's order, even if several are active, and -1 if
// there is none. Callers must expect the -1.
int SettingsScreenController::FindCurrentDisplayIndex() const {
  const auto displays = engine::Display::displays();
  for (std::size_t i = 0; i < displays.size(); ++i)
    if (displays[i].active()) return static_cast<int>(i);
  return -1;
}

void SettingsScreenController::SetToggleGroupInteractability(engine::ToggleGroup* toggleGroup, bool state) {
  if (!toggleGroup) return;
  // The toggles are collected from the nodes beneath the group's own node. A toggle that belongs
  // to the group but sits elsewhere in the scene is not reached.
  for (engine::Toggle* toggle : toggleGroup->node().GetComponentsInChildren<engine::Toggle>(true))
    toggle->SetInteractable(state);
}

// Reaches the whole group through any one of its toggles. A toggle without a group passes null on,
// which the other overload ignores.
void SettingsScreenController::SetToggleGroupInteractability(engine::Toggle* toggle, bool state) {
  if (toggle) SetToggleGroupInteractability(toggle->group(), state);
}

void SettingsScreenController::DisableUnsupportedFeatures() {
  if (!_mainMenuReferences) return;
  const Refs& r = *_mainMenuReferences;
  auto* service = _settingsService.Get();
  // Without a service or capabilities a default-constructed set decides, so the checks below need
  // no null tests.
  const Tarnwick::Persistence::DeviceCapabilities capabilities =
      service && service->deviceCapabilities ? *service->deviceCapabilities
                                             : Tarnwick::Persistence::DeviceCapabilities();
  auto* player = _saveGameService.Get();
  // An enabled cheat code shows the video options whatever the device reports. It does not affect
  // the language and control widgets or the range of quality levels.
  const bool cheat = player && player->IsCheatCodeEnabled;
  const auto& video = r.settingsVideoScreen;

  if (auto* gamma = video.gammaSlider.Get()) gamma->SetInteractable(false);
  const auto* loc = _localizationService.Get();
  // The language button is pointless while English is forced, so it is shown only when that is not
  // the case.
  Show(r.settingsGeneralScreen.lanquageSelectionButton.Get(), !(loc && loc->forceEnglish));
  Show(r.settingsControlsScreen.inputSensitivityGroup.Get(), !VR::OXR::enabled);
  Show(r.settingsControlsScreen.invertVerticalGroup.Get(), !VR::OXR::enabled);
  Show(video.qualityLevelButton.Get(), cheat || capabilities.supportsQualityChanges);
  Show(video.displayButton.Get(), cheat || capabilities.supportsDisplayChanges);
  Show(video.resolutionButton.Get(), cheat || capabilities.supportsResolutionChanges);
  Show(video.renderResolutionButton.Get(), cheat || capabilities.supportsRenderResolutionChanges);
  Show(video.fullscreenModeGroup.Get(), cheat || capabilities.supportsScreenModeChanges);
  Show(video.autoDetectButton.Get(), cheat || capabilities.supportsAutoDetect);
  if (cheat) {
    Show(video.showFramerateGroup.Get(), true);
  } else {
    Show(video.showFramerateGroup.Get(), capabilities.supportsShowFramerate);
    // The tab's button and spacer are only ever hidden here and never shown again, so a later call
    // with the cheat enabled does not bring them back.
    if (!capabilities.supportsVideoSettingsTab) {
      Show(r.settingsScreen.videoScreenTabButtonThing.Get(), false);
      Show(r.settingsScreen.SpacerOfVideoScreenTabButtonThing.Get(), false);
    }
  }
  Show(r.settingsScreen.achievementsButton.Get(), false);
  Show(r.settingsScreen.achievementsButtonSpacer.Get(), false);
  const auto& entries = r.settingsQualityScreen.entries;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const int level = static_cast<int>(k);
    // Both limits are inclusive and compared with the entry's position: a minimum of 1 and a
    // maximum of 3 leave Low, Mid and High. Entries outside are hidden and not removed, which
    // keeps positions equal to the stored levels.
    const bool inRange = static_cast<int>(capabilities.minQualityLevel) <= level &&
                         level <= static_cast<int>(capabilities.maxQualityLevel);
    if (auto* entry = entries[k].Get()) entry->node().SetActive(inRange);
  }
}

void SettingsScreenController::RestoreLanguageDropdownListFormatting() {
  const std::string& current = Package::CurrentLanguageCode();
  // The changes below work on the text a label holds at the time, so repeating them under the same
  // language would, for one, turn a reversed text back. Remembering the language limits them to
  // one run per change.
  if (current == _lastCheckedLanguageCodeInDropdownList) return;
  _lastCheckedLanguageCodeInDropdownList = current;
  _languageCodes = Package::GetAllLanguagesCode();
  const bool currentRTL = Package::IsRTL(current);
  auto* list = SettingsLanguageScreen();
  if (!list) return;
  const auto* loc = _localizationService.Get();
  // Stops at the shorter of the two, because the codes were just fetched again while the entries
  // still date from Awake.
  for (std::size_t k = 0; k < list->entries.size() && k < _languageCodes.size(); ++k) {
    auto* entry = list->entries[k].Get();
    engine::text::TextMesh* label = entry ? entry->text.Get() : nullptr;
    if (!label) continue;
    const std::string& code = _languageCodes[k];
    // Under a left-to-right language, the names of right-to-left languages need the package's fix
    // to read correctly. Under a right-to-left one, only the names the localization service
    // reports as wrongly reversed are turned round.
    if (!currentRTL && Package::IsRTL(code)) {
      label->SetText(Package::ApplyRTLfix(label->text()));
    } else if (currentRTL && loc && loc->IsIncorrectlyReversedLanguage(code)) {
      // The text is reversed by code points. Reversing the UTF-8 bytes directly would tear apart
      // characters that take more than one byte.
      std::u32string text = engine::text::ToUtf32(label->text());
      std::reverse(text.begin(), text.end());
      label->SetText(engine::text::ToUtf8(text));
    }
  }
}

}  // namespace Roadmoor
