#pragma once
// The text components' world: the localisation tests' languages and terms, a few more terms,
// and the settings and localisation services started as the start-up queue starts them,
// the font size setting at index 5 (factor 1.0). Components are made as a scene makes them:
// fields first, on an inactive node, then creation.
#include <memory>
#include <string>

#include "framework/quality/DeviceCapabilities.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/localization/LocalizationService.h"

namespace text_testing {

using engine::loc::LocalizationPackage;

class TextTest : public localization_testing::LocalizationTest {
 protected:
  TextTest() {
    LocalizationPackage::AddTerm("Settings.Extras.Version", {"Version {0}", "Version {0}", "", ""});
    localization.fontChangeProvider = fonts;
  }

  void StartServices() {
    locator.Register(settings);
    settings.settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
    settings.settingsData->Init(Tarnwick::Persistence::DeviceCapabilities());
    settings.settingsData->GetDeviceScreenSettings().fontScaleIdx = 5;
    settings.settingsData->ApplyFontSizeSettings(5);
    localization.InitService();
    locator.Register(localization);
    localization.AfterAllInitialized();
  }
  // The current language's font factor.
  void UseLanguageFactor(float factor) { fonts->LoadFontAssetAsCurrent({"en", "Fonts/Arabic", factor}); }
  Tarnwick::Persistence::SettingsData& Record() { return *settings.settingsData; }

  engine::Node& InactiveNode(std::string name, engine::Node* parent = nullptr) {
    engine::Node& node = world.CreateNode(std::move(name), parent);
    node.SetActive(false);
    return node;
  }

  std::shared_ptr<Tarnwick::Services::TextMeshFontProvider> fonts =
      std::make_shared<Tarnwick::Services::TextMeshFontProvider>();
  Tarnwick::Services::ServiceLocator& locator =
      world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  Tarnwick::Persistence::SettingsService& settings =
      world.CreateWith<Tarnwick::Persistence::SettingsService>("Settings");
  Tarnwick::Services::LocalizationService& localization =
      world.CreateWith<Tarnwick::Services::LocalizationService>("Localization");
};

}  // namespace text_testing
