/*
 * Checks that the switcher shows either the desktop or the mobile objects, depending on the
 * screen's diagonal in inches. The screen comes from the application's configuration, and the
 * switcher reads it when created and again when the settings invoke OnApplyQualitySettings.
 * UseScreen therefore has to run before Switcher(), and a later change shows only after that
 * event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/quality/DeviceScreenUtility.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "ui/layout/ScreenLayoutSwitcher.h"

namespace {

using Roadmoor::ScreenLayoutSwitcher;

class ScreenLayoutSwitcherTest : public ::testing::Test {
 protected:
  // The configuration belongs to the application and outlives the fixture, so a fixed screen is
  // set again after each test.
  ~ScreenLayoutSwitcherTest() override { UseScreen(1920, 1080, 400); }

  static void UseScreen(int width, int height, float dpi) {
    std::string error;
    ASSERT_TRUE(engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", std::filesystem::temp_directory_path().string()},
         .device = {.screenWidth = width, .screenHeight = height, .screenDpi = dpi}},
        error))
        << error;
  }

  // Made as a scene makes it, with the settings service registered.
  ScreenLayoutSwitcher& Switcher() {
    locator.Register(settings);
    settings.settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
    auto& node = world.CreateNode("Menu");
    node.SetActive(false);
    auto& switcher = node.AddComponent<ScreenLayoutSwitcher>();
    // The null entry stands for an empty slot in the list, which has to be passed over without an
    // error.
    switcher._desktopLayoutObjects = {&desktop, nullptr};
    switcher._mobileLayoutObjects = {&mobile};
    // Added before activation, so the decision made at creation is counted too.
    switcher.onLayoutChanged.AddListener(engine::Delegate<void()>([this] { ++changes; }));
    node.SetActive(true);
    return switcher;
  }

  engine::testing::HeadlessWorld world;
  Tarnwick::Services::ServiceLocator& locator =
      world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  Tarnwick::Persistence::SettingsService& settings =
      world.CreateWith<Tarnwick::Persistence::SettingsService>("Settings");
  engine::Node& desktop = world.CreateNode("Desktop");
  engine::Node& mobile = world.CreateNode("Mobile");
  int changes = 0;
};

TEST_F(ScreenLayoutSwitcherTest, TheWholeInchDiagonalPicksTheLayoutAndOnlyAChangeIsAnnounced) {
  // The diagonal is 1500 pixels: 1500 / 143 = 10.49 counts as 10 and gives the desktop layout,
  // while 1500 / 158 = 9.49 counts as 9 and gives the mobile one.
  UseScreen(1200, 900, 143);  // 10.49 inches
  ASSERT_EQ(Tarnwick::Utility::DeviceScreenUtility::GetDeviceScreenDiagonal(), 10);
  ScreenLayoutSwitcher& switcher = Switcher();
  EXPECT_TRUE(switcher.HasDesktopLayout());
  EXPECT_TRUE(desktop.activeSelf());
  EXPECT_FALSE(mobile.activeSelf());
  EXPECT_EQ(changes, 1) << "decided at creation";

  settings.settingsData->OnApplyQualitySettings.Invoke();
  EXPECT_EQ(changes, 1) << "same result, nothing called";

  UseScreen(1200, 900, 158);  // 9.49 inches
  settings.settingsData->OnApplyQualitySettings.Invoke();
  ASSERT_EQ(Tarnwick::Utility::DeviceScreenUtility::GetDeviceScreenDiagonal(), 9);
  EXPECT_FALSE(switcher.HasDesktopLayout());
  EXPECT_FALSE(desktop.activeSelf());
  EXPECT_TRUE(mobile.activeSelf());
  EXPECT_EQ(changes, 2);

  // The layout is the same as before, but passing true announces it anyway.
  switcher.UpdateLayoutObjects(true);
  EXPECT_EQ(changes, 3) << "forced";

  engine::Object::Destroy(&switcher.node());
  settings.settingsData->OnApplyQualitySettings.Invoke();
  EXPECT_EQ(changes, 3) << "no longer listening";
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
