/*
 * Checks the timing report that Performance writes to the log as a single entry, and its clean-up
 * of unused resources. Steps are opened by Start() and Step(), and StopHelper() writes the report,
 * so the tests look at the log only after it.
 */
#include "framework/diagnostics/Performance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/Content.h"
#include "engine/data/Resources.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

using ::testing::ContainsRegex;
using ::testing::MatchesRegex;
using Tarnwick::Performance;

// Real durations differ from run to run, so only their shape is matched: at least two digits
// before the point for seconds, and milliseconds that may use an exponent, as in 1e-05.
const char* const STEP = R"(Time elapsed - [0-9][0-9]+\.[0-9][0-9] s - [0-9.e+-]+ ms - )";
const char* const TOTAL = R"(Time elapsed total [0-9][0-9]+\.[0-9][0-9] s - [0-9.e+-]+ ms)";

TEST(Performance, ReportListsStepsInOrderWithTheTotalWhereAsked) {
  for (const bool totalFirst : {false, true}) {
    // A new world for each pass, so that the count of one entry holds for both.
    engine::testing::HeadlessWorld world;
    Performance p;
    p.Start("load", totalFirst, "Scene set");
    p.Step("activate");
    p.StopHelper();

    ASSERT_EQ(world.log().entries.size(), 1u);
    EXPECT_EQ(world.log().entries[0].level, engine::LogLevel::Info);
    const std::string steps = std::string(STEP) + "load\n" + STEP + "activate\n";
    const std::string expected =
        "Scene set\n" + (totalFirst ? std::string(TOTAL) + "\n" + steps : steps + TOTAL + "\n");
    EXPECT_THAT(world.log().entries[0].message, MatchesRegex(expected)) << totalFirst;
  }
}

TEST(Performance, TotalAddsTheDescribedSteps) {
  engine::testing::HeadlessWorld world;
  Performance p;
  p.Start("only");
  // 1500 ms must print as 01.50 s for "only", and the total must be the same 1500: time beyond the
  // one described step may not be added.
  p.resultTimes = {1500.0};  // as if one step of 1.5 s had been measured before the stop
  p.StopHelper();
  ASSERT_EQ(world.log().entries.size(), 1u);
  EXPECT_THAT(world.log().entries[0].message, MatchesRegex(R"(Time elapsed - 01\.50 s - 1500 ms - only
Time elapsed total 01\.50 s - 1500 ms
)"));
}

TEST(Performance, SilentCases) {
  engine::testing::HeadlessWorld world;
  Performance disabled;
  disabled.Start(Performance::DISABLED);
  disabled.Step("more");
  disabled.StopHelper();
  EXPECT_TRUE(world.log().entries.empty());

  Performance unstarted;  // no description: a bare total, no crash
  unstarted.StopHelper();
  // The same log served the disabled object, so exactly one entry also shows that it stayed
  // silent.
  ASSERT_EQ(world.log().entries.size(), 1u);
  EXPECT_THAT(world.log().entries[0].message, ContainsRegex("^Time elapsed total 00.00 s - 0 ms\n$"));
}

TEST(Performance, CleanUpAnnouncesItselfAndUnloadsWhatNothingHolds) {
  engine::testing::HeadlessWorld world;
  engine::Content content(world.world(), ROADMOOR_TEST_DATA_DIR "/../engine/data/content");
  auto held = engine::Resources::Load<engine::TextAsset>("Text/plain");
  // The returned pointer dies with this statement, so the assert below shows that the resource
  // cache still holds the asset. Clean-up must then release this one, while "plain" survives
  // through `held` and loads as the same object.
  std::weak_ptr<engine::TextAsset> dropped = engine::Resources::Load<engine::TextAsset>("Text/utf8bom");
  ASSERT_TRUE(held && !dropped.expired());

  Performance::CleanUp();
  ASSERT_EQ(world.log().entries.size(), 1u);
  EXPECT_EQ(world.log().entries[0].message, "Cleaning Up");
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Text/plain"), held);
}

}  // namespace
