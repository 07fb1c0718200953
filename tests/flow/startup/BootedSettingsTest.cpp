// The game booted from content/ as roadmoor runs it (flat, a fresh data folder), with a
// scripted player in the main menu's settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameTypes.h"
#include "engine/app/Application.h"
#include "engine/data/Content.h"
#include "engine/data/SceneManager.h"
#include "engine/loc/LocalizationPackage.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/services/FindService.h"
#include "presentation/audio/SoundService.h"
#include "ui/mainmenu/MainMenuReferences.h"
#include "ui/mainmenu/SettingsScreenController.h"

namespace Roadmoor {
namespace {

// Each click is expected to change the history's top screen at once, so the test asserts the new
// top before it touches a control there, and steps a frame between actions. The outcome is then
// read in three places: the stored file, the current language and the sound service.
TEST(BootedSettings, APlayerPicksGermanAndHalfMusicAndTheSettingsFileKeepsThem) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "roadmoor-booted-settings";
  // A failed ASSERT leaves the test before its final clean-up, so a folder from such a run has to
  // go first or its settings would be read here.
  std::filesystem::remove_all(data);
  std::string error;
  ASSERT_TRUE(engine::Application::Configure(
      {.commandLine = {"roadmoor", "--data-dir", data.string(), "noVR"}, .contentPath = ROADMOOR_CONTENT_DIR}, error))
      << error;
  roadmoor::app::RegisterGameTypes();
  engine::testing::HeadlessWorld world;
  engine::Content content(world.world(), ROADMOOR_CONTENT_DIR);
  engine::SceneManager::LoadScene(0);

  MainMenuReferences* menu = nullptr;
  for (int frame = 0; frame < 3000; ++frame) {
    world.Step();
    menu = engine::SceneManager::FindObjectOfType<MainMenuReferences>();
    // While both the history and the screen reference are still null, the comparison alone would
    // hold; the last operand rules that out.
    if (menu && menu->MainMenuHistory.TopScreen() == menu->mainScreen.screen.Get() && menu->mainScreen.screen) break;
    // Cleared after each frame that did not qualify, so that running out of frames leaves null for
    // the assert below.
    menu = nullptr;
  }
  ASSERT_TRUE(menu) << "the main menu never showed its main screen";
  world.Step(10);
  SettingsScreenController* settings = menu->settingsScreenController.Get();
  ASSERT_TRUE(settings);

  menu->mainScreen.settingsButton->Click();
  ASSERT_EQ(menu->MainMenuHistory.TopScreen(), menu->settingsScreen.screen.Get());
  world.Step();
  menu->settingsGeneralScreen.lanquageSelectionButton->Click();
  ASSERT_EQ(menu->MainMenuHistory.TopScreen(), menu->settingsLanguageScreen.screen.Get());
  world.Step();
  const auto& codes = settings->_languageCodes;
  const auto de = std::find(codes.begin(), codes.end(), "de");
  ASSERT_NE(de, codes.end());
  // The position of "de" among the codes is also its index among the entries. Switching the toggle
  // on closes the language screen too: no back button is clicked before the next check.
  menu->settingsLanguageScreen.entries[static_cast<std::size_t>(de - codes.begin())]->toggle->SetIsOn(true);
  ASSERT_EQ(menu->MainMenuHistory.TopScreen(), menu->settingsScreen.screen.Get());
  world.Step();
  menu->settingsAudioScreen.musicVolumeSlider->SetValue(0.5f);
  world.Step();
  menu->settingsScreen.screen->backButton->Click();
  world.Step();
  EXPECT_EQ(menu->MainMenuHistory.TopScreen(), menu->mainScreen.screen.Get());

  // A missing file leaves the text empty, so both searches below fail.
  std::ifstream file(data / "SaveGames" / "settings.xml");
  std::stringstream stored;
  stored << file.rdbuf();
  EXPECT_NE(stored.str().find("<languageCode>de</languageCode>"), std::string::npos) << stored.str();
  EXPECT_NE(stored.str().find("<music>0.5</music>"), std::string::npos) << stored.str();
  EXPECT_EQ(engine::loc::LocalizationPackage::CurrentLanguageCode(), "de");
  auto* sound = Tarnwick::Services::FindService<SoundService>();
  ASSERT_TRUE(sound);
  EXPECT_FLOAT_EQ(sound->Volume.MusicVolume(), 0.5f);
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace Roadmoor
