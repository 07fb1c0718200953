/*
 * Checks how a ride configuration becomes the one the static calls answer from, and how its
 * current ride is chosen. Loading the asset is enough to install it; the ride getters then stay
 * empty until an index is set.
 */
#include <gtest/gtest.h>

#include "tests/flow/ride/RideFixture.h"

namespace Roadmoor::testing {
namespace {

using GameConfigTest = RideFixture;

TEST_F(GameConfigTest, RidesByIndexAndNumber) {
  auto config = Asset<GameConfig>("Config/Game.json");
  ASSERT_TRUE(config);
  EXPECT_EQ(GameConfig::staticInstance(), config.get());
  EXPECT_EQ(GameConfig::numRides(), 1);
  EXPECT_EQ(GameConfig::GetRideNumber(), 0);
  EXPECT_EQ(GameConfig::CurrentRide(), nullptr);
  EXPECT_EQ(GameConfig::currentSceneSet(), nullptr);
  // With one ride only index 0 is valid; its neighbours -1 and 1 give null.
  for (int outside : {-1, 1}) EXPECT_EQ(config->GetRideConfig(outside), nullptr);

  // The ride number is the index plus one: index 0 gives 1, and 0 means no ride is current.
  config->SetCurrentRideIndex(0);
  EXPECT_EQ(GameConfig::GetRideNumber(), 1);
  ASSERT_TRUE(GameConfig::CurrentRide());
  EXPECT_EQ(GameConfig::CurrentRide()->serializationName, "Ride");
  ASSERT_TRUE(GameConfig::currentSceneSet());
  EXPECT_EQ(GameConfig::currentSceneSet()->serializationName, "Ride");
}

TEST_F(GameConfigTest, ASecondConfigReplacesTheStaticInstanceWithAWarning) {
  // Held to the end, so the second asset takes over while the first is still alive.
  auto first = Asset<GameConfig>("Config/Game.json");
  EXPECT_EQ(w.log().Count(engine::LogLevel::Warning), 0);
  auto second = Asset<GameConfig>("Config/OtherGame.json");
  EXPECT_EQ(GameConfig::staticInstance(), second.get());
  EXPECT_TRUE(w.log().Contains("[GameConfig] Overwriting static instance Game with OtherGame"));
  EXPECT_EQ(GameConfig::numRides(), 0);
}

}  // namespace
}  // namespace Roadmoor::testing
