/*
 * Checks that the quality level always indexes the list of names, whether the level or the list
 * changes.
 */
#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"

namespace engine {
namespace {

TEST(QualitySettings, LevelsStayWithinTheProjectsList) {
  // The settings are static, so they are reset here and again at the end to keep other tests
  // unaffected.
  QualitySettings::ResetToDefaults();
  EXPECT_EQ(QualitySettings::count(), 6);
  QualitySettings::SetQualityLevel(1);
  // 6 and -1 are ignored, not clamped, so the level stays 1.
  QualitySettings::SetQualityLevel(6);
  QualitySettings::SetQualityLevel(-1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(QualitySettings::names()[1], "Low");

  QualitySettings::SetQualityLevel(4);
  // Level 4 no longer exists and falls to the last index, 1.
  QualitySettings::SetNames({"Fast", "Good"});
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  QualitySettings::SetNames({});
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  QualitySettings::ResetToDefaults();
}

}  // namespace
}  // namespace engine
