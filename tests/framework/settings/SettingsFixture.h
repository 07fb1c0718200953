#pragma once
// A device for the settings tests: an in-memory disk (content in /content, the player's
// data in /data), a 1920x1080 Android screen at 400 dpi without VR, the project's quality
// levels, and the settings service with its persister on the default file back-end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/render/Display.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/persistence/EachKeyOneFilePersister.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "engine/loc/LocalizationPackage.h"
#include "vr/OXR.h"

namespace settings_testing {

using Tarnwick::Persistence::EachKeyOneFilePersister;
using Tarnwick::Persistence::SettingsService;

inline constexpr const char* SETTINGS_FILE = "/content/SaveGames/settings.xml";
inline constexpr std::string_view BOM = "\xEF\xBB\xBF";

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    UseDevice({});
    engine::QualitySettings::ResetToDefaults();
    engine::Shader::SetGlobalMaximumLOD(0);
    engine::Display::ResetToDefaults();
    Roadmoor::VR::OXR::enabled = false;
    engine::loc::LocalizationPackage::SetLanguages({{"English", "en"}, {"German", "de"}});
    engine::loc::LocalizationPackage::SetLanguageAndCode("English", "en", true);
  }
  ~SettingsTest() override {
    Roadmoor::VR::OXR::enabled = false;
    std::string error;
    (void)engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", std::filesystem::temp_directory_path().string()}}, error);
  }

  void UseDevice(engine::DeviceSettings device) {
    std::string error;
    ASSERT_TRUE(engine::Application::Configure({.commandLine = {"roadmoor", "--data-dir", "/data"},
                                                .contentPath = "/content",
                                                .fileSystem = &disk,
                                                .device = device},
                                               error))
        << error;
  }

  // A started service, as the boot scene's queue starts it.
  SettingsService& StartService() {
    engine::Node& node = world.CreateNode("Services");
    node.SetActive(false);  // fields first, as the scene file sets them, then Awake
    auto& persister = node.AddComponent<EachKeyOneFilePersister>();
    auto& service = node.AddComponent<SettingsService>();
    service.stdPersister = engine::Ref<EachKeyOneFilePersister>(&persister);
    node.SetActive(true);
    service.InitService();
    return service;
  }

  void Store(const std::string& text) {
    ASSERT_TRUE(disk.CreateDirectories("/content/SaveGames"));
    ASSERT_TRUE(disk.WriteAtomic(SETTINGS_FILE, std::string(BOM) + text));
  }
  std::string Stored() {
    std::string error;
    return disk.ReadAll(SETTINGS_FILE, error).value_or("<missing>");
  }

  engine::testing::CrashingFileSystem disk;
  engine::testing::HeadlessWorld world;
};

}  // namespace settings_testing
