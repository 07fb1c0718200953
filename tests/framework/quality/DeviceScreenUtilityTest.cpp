/*
 * Checks how pixel size and density turn into a rounded diagonal in inches, a screen class and a
 * resolution offset. The first table installs whole devices and asks for all three values, while
 * the second feeds diagonals straight to the class lookup.
 */
#include <gtest/gtest.h>

#include "framework/quality/DeviceScreenUtility.h"
#include "tests/framework/settings/SettingsFixture.h"

namespace settings_testing {
namespace {

using Tarnwick::Utility::DeviceScreenUtility;
using Scale = DeviceScreenUtility::DeviceScreenScale;

TEST_F(SettingsTest, TheScreenClassFollowsTheRoundedDiagonal) {
  // The diagonal is the pixel diagonal divided by the dpi: 1334 by 750 gives about 1530 pixels,
  // and 1530 / 326 is 4.69, which rounds to 5.
  const struct {
    const char* name;
    engine::DeviceSettings device;
    int diagonal;
    Scale scale;
    // Does not follow from the diagonal alone: the two 15-inch rows expect 0 and 1.
    int resolutionOffset;
  } cases[] = {
      {"6.1-inch phone", {.screenWidth = 2532, .screenHeight = 1170, .screenDpi = 457}, 6, Scale::Tablet, 2},
      {"5.5-inch phone", {.screenWidth = 1920, .screenHeight = 1080, .screenDpi = 400}, 6, Scale::Tablet, 2},
      {"4.7-inch phone", {.screenWidth = 1334, .screenHeight = 750, .screenDpi = 326}, 5, Scale::Phablet, 1},
      {"4.4-inch phone", {.screenWidth = 1280, .screenHeight = 720, .screenDpi = 334}, 4, Scale::Phone, 1},
      {"no density reported",
       {.screenWidth = 1280, .screenHeight = 720, .screenDpi = 0},
       15,
       Scale::Notebook,
       0},
      {"notebook at 150 dpi",
       {.screenWidth = 1920, .screenHeight = 1080, .screenDpi = 150},
       15,
       Scale::Notebook,
       1},
      {"20 inches", {.screenWidth = 1920, .screenHeight = 1080, .screenDpi = 110}, 20, Scale::PC, 0},
      {"21 inches", {.screenWidth = 1920, .screenHeight = 1080, .screenDpi = 105}, 21, Scale::TV, 0},
      {"40 inches", {.screenWidth = 3840, .screenHeight = 2160, .screenDpi = 110}, 40, Scale::PC, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The getters take no arguments and read the current device, so it must be installed before
    // they are called.
    UseDevice(c.device);
    EXPECT_EQ(DeviceScreenUtility::GetDeviceScreenDiagonal(), c.diagonal);
    EXPECT_EQ(DeviceScreenUtility::GetDeviceScreenScale(), c.scale);
    EXPECT_EQ(DeviceScreenUtility::GetResolutionIdxOffset(), c.resolutionOffset);
  }
  // Every boundary of the class table.
  const std::pair<int, Scale> bounds[] = {{4, Scale::Phone},     {5, Scale::Phablet},   {11, Scale::Tablet},
                                          {12, Scale::Notebook}, {17, Scale::Notebook}, {18, Scale::PC},
                                          {23, Scale::TV},       {24, Scale::TV1},      {28, Scale::TV1},
                                          {29, Scale::TV2},      {33, Scale::TV2},      {34, Scale::PC}};
  // Both sides of most class changes are listed, as a shifted limit shows just there. The classes
  // do not simply grow with size: 18 is PC, 23 is TV, and from 34 the result is PC again.
  for (const auto& [diagonal, scale] : bounds)
    EXPECT_EQ(DeviceScreenUtility::ScreenScaleOfDiagonal(diagonal), scale) << diagonal;
}

}  // namespace
}  // namespace settings_testing
