/*
 * Checks how a screen size is scaled and how the list a device offers is narrowed down. One filter
 * drops, orders and, for a single entry, generates resolutions; the other works on that result and
 * picks an entry for each of five render steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/settings/SettingsDataResolution.h"

namespace Tarnwick::Persistence {
namespace {

using engine::Resolution;
using R = SettingsDataResolution;

TEST(SettingsDataResolution, ScaleResolutionRoundsHalfToEvenThenMakesEven) {
  // Ties round to the even number, and an odd result then loses one. 1083 x 0.5 = 541.5 gives 542,
  // where cutting off the fraction would end at 540.
  const struct {
    int size;
    float scale;
    int expected;
  } cases[] = {
      {1080, 1.0f, 1080},   {1081, 1.0f, 1081},   // exactly 1: untouched, odd stays odd
      {1080, 0.5f, 540},    {1081, 0.5f, 540},    // 540.5 rounds to 540
      {1083, 0.5f, 542},                          // 541.5 rounds to the even 542
      {1920, 0.875f, 1680}, {1080, 0.875f, 944},  // 945 made even
      {5, 0.5f, 2},                               // 2.5 to 2
      {7, 0.5f, 4},                               // 3.5 to 4
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size << " x " << c.scale);
    EXPECT_EQ(R::ScaleResolution(c.size, c.scale), c.expected);
  }
}

TEST(SettingsDataResolution, FilterKeepsLandscapeTallEnoughOfTheFirstAspectOnceEachLargestFirst) {
  // No list stays no list, while an empty one gives an empty one.
  EXPECT_FALSE(R::FilterAvailableResolutions(std::nullopt, true));
  EXPECT_THAT(*R::FilterAvailableResolutions(std::vector<Resolution>{}, true), ::testing::IsEmpty());

  // 800x1280 is portrait and 1024x480 too low, so both go in either mode, and the entry with 30
  // repeats a size already kept with 60. With true, the 16:9 of the first entry also rules out
  // 1600x1200 and 1920x1200.
  const std::vector<Resolution> device{{1280, 720, 60},  {800, 1280, 60},  {1920, 1080, 60}, {1024, 480, 60},
                                       {1920, 1080, 30}, {1600, 1200, 60}, {1920, 1200, 60}};
  EXPECT_THAT(*R::FilterAvailableResolutions(device, true),
              ::testing::ElementsAre(Resolution{1920, 1080, 60}, Resolution{1280, 720, 60}));
  EXPECT_THAT(*R::FilterAvailableResolutions(device, false),
              ::testing::ElementsAre(Resolution{1920, 1200, 60}, Resolution{1920, 1080, 60},
                                     Resolution{1600, 1200, 60}, Resolution{1280, 720, 60}));

  // A single entry is expanded into 1, 0.875, 0.75, 0.625 and 0.5 of its size; 1080 x 0.625 = 675
  // is made even as 674.
  EXPECT_THAT(
      *R::FilterAvailableResolutions(std::vector<Resolution>{{1920, 1080, 72}}, true),
      ::testing::ElementsAre(Resolution{1920, 1080, 72}, Resolution{1680, 944, 72}, Resolution{1440, 810, 72},
                             Resolution{1200, 674, 72}, Resolution{960, 540, 72}));
}

TEST(SettingsDataResolution, FromScalePicksOneEntryPerRenderStepWithACursorThatNeverGoesBack) {
  // The factors are 1, 0.875, 0.75, 0.625 and 0.5. The second passes 0.9 and stops at 0.875, the
  // third moves on to 0.5, and the last two stay there, so 1000x500 comes three times.
  const std::vector<Resolution> device{{2000, 1000, 60}, {1800, 900, 60}, {1750, 875, 60}, {1000, 500, 60}};
  // Heights relative to 1000: 1, 0.9, 0.875, 0.5; the cursor passes every entry above the factor.
  EXPECT_THAT(
      *R::FilterAvailableResolutionsFromScale(device),
      ::testing::ElementsAre(Resolution{2000, 1000, 60}, Resolution{1750, 875, 60}, Resolution{1000, 500, 60},
                             Resolution{1000, 500, 60}, Resolution{1000, 500, 60}));
  // One entry: the filter's five render steps as they are.
  EXPECT_EQ(R::FilterAvailableResolutionsFromScale(std::vector<Resolution>{{1920, 1080, 60}})->size(), 5u);
  // Nothing left after filtering: nothing to pick, and no crash.
  EXPECT_THAT(
      *R::FilterAvailableResolutionsFromScale(std::vector<Resolution>{{400, 300, 60}, {300, 200, 60}}),
      ::testing::IsEmpty());
}

}  // namespace
}  // namespace Tarnwick::Persistence
