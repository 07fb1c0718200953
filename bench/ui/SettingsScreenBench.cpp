// The settings screen shown again from the record (UpdateFromSettings) over 3 languages,
// 6 quality levels, 5 render steps and 1 display, against setting the same widgets silently
// in a plain loop; and a steady main-menu frame with the settings shown, which allocates
// nothing.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/AllocationCounter.h"
#include "engine/loc/LocTypes.h"
#include "engine/loc/LocalizationPackage.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UITypes.h"
#include "framework/quality/DeviceCapabilities.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "ui/UITypes.h"
#include "ui/mainmenu/MainMenuReferences.h"
#include "ui/mainmenu/SettingsScreenController.h"

namespace {

using Refs = Roadmoor::MainMenuReferences;
using Package = engine::loc::LocalizationPackage;

// Builds a complete settings menu in a headless world and times three kinds of work on it: the
// controller's refresh from the settings, a hand-written loop over the same widgets, and a whole
// world step. The constructor registers types and localization terms first, then the services and
// the settings record, then the widgets, and only then activates the menu, runs the controller's
// Init and steps the world once. Each benchmark builds its own menu outside the timed lambda, so
// none of this setup is measured.
struct SettingsMenu {
  SettingsMenu() {
    engine::RegisterUITypes();
    engine::text::RegisterTextTypes();
    engine::loc::RegisterLocTypes();
    Roadmoor::UI::RegisterUITypes();
    Package::SetLanguages({{"English", "en"}, {"Deutsch", "de"}, {"Arabic", "ar"}});
    Package::SetLanguageAndCode("English", "en", true);
    // Each term carries three texts, one for each of the three languages set above; all three are
    // alike, so the shown text does not depend on the current language.
    for (const char* code : {"en", "de", "ar"}) Package::AddTerm(std::string("Settings.Language.") + code, {code, code, code});
    for (const char* q : {"VeryLow", "Low", "Mid", "High", "VeryHigh", "Ultra"})
      Package::AddTerm(std::string("Settings.Graphics.") + q, {q, q, q});
    for (const char* r : {"Full", "Half"}) Package::AddTerm(std::string("Settings.RenderResolution.") + r, {r, r, r});
    Package::AddTerm("Settings.Video.DisplayName", {"Display", "Display", "Display"});

    auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
    auto& service = world.CreateWith<Tarnwick::Persistence::SettingsService>("Settings");
    // The capabilities have to be in place before the settings record's Init, which is handed the
    // dereferenced value two lines below.
    service.deviceCapabilities.emplace();
    service.settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
    service.settingsData->Init(*service.deviceCapabilities);
    locator.Register(service);

    std::ifstream file(ROADMOOR_CONTENT_DIR "/Resources/UI/SettingsListEntry.json");
    // Parsed once and shared by all five lists through the shared_ptr. If the file cannot be
    // opened, the parse throws on the empty input, so the run stops here and no menu with missing
    // entries is timed.
    const auto entry = std::make_shared<engine::NodeTemplate>(nlohmann::json::parse(file));
    engine::Node& root = world.CreateNode("Menu");
    // The node stays inactive while the controller, the references and the widgets are put
    // together, so that activation below finds every field assigned here already filled.
    root.SetActive(false);
    refs = &root.AddComponent<Refs>();
    controller = &root.AddComponent<Roadmoor::SettingsScreenController>();
    controller->_mainMenuReferences = refs;
    auto& g = refs->settingsGeneralScreen;
    g.subtitlesToggle = &Add<engine::Toggle>(root);
    g.fontScaleSlider = &Add<engine::Slider>(root);
    g.fontScaleSlider->SetMaxValue(10);
    g.fontSizeText = &Add<engine::text::TextMesh>(root);
    g.lanquageSelectionLocalize = &Label(root);
    auto& v = refs->settingsVideoScreen;
    v.qualityLevelLocalize = &Label(root);
    v.renderResolutionLocalize = &Label(root);
    v.displayText = &Add<engine::text::TextMesh>(root);
    v.resolutionText = &Add<engine::text::TextMesh>(root);
    v.fullscreenModeToggle = &Add<engine::Toggle>(root);
    v.gammaSlider = &Add<engine::Slider>(root);
    v.showFramerateToggle = &Add<engine::Toggle>(root);
    auto& a = refs->settingsAudioScreen;
    // The loop runs over the addresses of the reference fields, so each assignment through slider
    // fills the field itself and each field gets a widget of its own.
    for (auto* slider : {&a.masterVolumeSlider, &a.musicVolumeSlider, &a.soundVolumeSlider, &a.voiceVolumeSlider})
      *slider = &Add<engine::Slider>(root);
    auto& c = refs->settingsControlsScreen;
    c.inputSensitivitySlider = &Add<engine::Slider>(root);
    c.inputSensitivitySlider->SetMaxValue(3);
    c.inputSensitivityText = &Add<engine::text::TextMesh>(root);
    c.invertVerticalToggle = &Add<engine::Toggle>(root);
    // Lists() reads refs, so this can only run after refs is assigned above. Each list gets its
    // own toggle group.
    for (Refs::SettingsDropdownListScreen* list : Lists()) {
      list->toggleGroup = &Add<engine::ToggleGroup>(root);
      list->toggleTemplate = entry;
    }
    root.SetActive(true);
    // Init comes after all widgets and list templates are wired, and the step after it lets the
    // world run one frame before any timing begins.
    controller->Init();
    world.Step();
  }

  // The pointers lead into the refs component and stay valid only as long as the world that owns
  // it. The order matters to the silent floor, which joins the lists' entries in this sequence.
  std::vector<Refs::SettingsDropdownListScreen*> Lists() const {
    return {&refs->settingsLanguageScreen, &refs->settingsQualityScreen, &refs->settingsResolutionScreen,
            &refs->settingsRenderResolutionScreen, &refs->settingsDisplayScreen};
  }
  // Puts each widget on a new child node of its own; the returned reference belongs to the world,
  // not to the caller.
  template <class T>
  T& Add(engine::Node& parent) {
    return world.CreateNode("Widget", &parent).AddComponent<T>();
  }
  // The text mesh goes on the node before the Localize component that shares it.
  engine::loc::Localize& Label(engine::Node& parent) {
    engine::Node& node = world.CreateNode("Label", &parent);
    node.AddComponent<engine::text::TextMesh>();
    return node.AddComponent<engine::loc::Localize>();
  }

  // Owns the nodes and components that the two raw pointers below refer to, so those must not be
  // used once the menu is gone.
  engine::testing::HeadlessWorld world;
  Refs* refs = nullptr;
  Roadmoor::SettingsScreenController* controller = nullptr;
};

void BM_UpdateFromSettings(benchmark::State& state) {
  SettingsMenu menu;
  bench::TimeSteadySteps(state, "allocs/call", [&] { menu.controller->UpdateFromSettings(); });
}

// The same widgets set to the same values without notifying anyone, their labels as they are.
void BM_FloorSilentWidgets(benchmark::State& state) {
  SettingsMenu menu;
  const Refs& r = *menu.refs;
  // The widget pointers are fetched once, before timing, so the loop below pays only for the
  // setters and not for going through the references.
  std::vector<engine::Toggle*> toggles{r.settingsGeneralScreen.subtitlesToggle.Get(),
                                       r.settingsVideoScreen.fullscreenModeToggle.Get(),
                                       r.settingsVideoScreen.showFramerateToggle.Get(),
                                       r.settingsControlsScreen.invertVerticalToggle.Get()};
  std::vector<engine::Slider*> sliders{r.settingsGeneralScreen.fontScaleSlider.Get(),
                                       r.settingsAudioScreen.masterVolumeSlider.Get(),
                                       r.settingsAudioScreen.musicVolumeSlider.Get(),
                                       r.settingsAudioScreen.soundVolumeSlider.Get(),
                                       r.settingsAudioScreen.voiceVolumeSlider.Get(),
                                       r.settingsVideoScreen.gammaSlider.Get(),
                                       r.settingsControlsScreen.inputSensitivitySlider.Get()};
  // Flattens the entries of all five lists into one vector, languages first. This relies on the
  // entries already existing when the menu's constructor returns.
  std::vector<engine::Toggle*> entries;
  for (const auto* list : menu.Lists())
    for (const auto& entry : list->entries) entries.push_back(entry->toggle.Get());
  std::vector<engine::text::TextMesh*> texts{r.settingsGeneralScreen.fontSizeText.Get(),
                                             r.settingsControlsScreen.inputSensitivityText.Get(),
                                             r.settingsVideoScreen.resolutionText.Get(),
                                             r.settingsVideoScreen.displayText.Get()};
  // Matched to texts by index: font size, input sensitivity, resolution, display. A text added
  // above needs its string at the same position here, since the loop is bounded by texts alone.
  // Building the strings in advance keeps their construction out of the timing.
  const std::vector<std::string> shown{"1", "1.0", "1920 x 1080", "Display 1 (1920 x 1080)"};
  std::size_t k = 0;
  bench::TimeSteadySteps(state, "allocs/call", [&] {
    for (engine::Toggle* t : toggles) t->SetIsOnWithoutNotify(true);
    for (engine::Slider* s : sliders) s->SetValueWithoutNotify(1.0f);
    // k lives outside the lambda, so without this reset the second pass would start above zero and
    // switch every entry off.
    k = 0;
    // Only the very first entry of the joined vector is switched on: k is 0 for it, then 1, 2 and
    // so on for the rest, including the first entries of the later lists.
    for (engine::Toggle* t : entries) t->SetIsOnWithoutNotify(k++ == 0);
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->SetText(shown[i]);
  });
}

void BM_SteadyFrameSettingsShown(benchmark::State& state) {
  SettingsMenu menu;
  // Steps the whole world with the menu's root still active from the constructor, and makes no
  // direct call to the controller.
  bench::TimeSteadySteps(state, "allocs/frame", [&] { menu.world.Step(); });
}

BENCHMARK(BM_UpdateFromSettings);
BENCHMARK(BM_FloorSilentWidgets);
BENCHMARK(BM_SteadyFrameSettingsShown);

}  // namespace
