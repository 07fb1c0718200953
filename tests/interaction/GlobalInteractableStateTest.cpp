#include <gtest/gtest.h>

#include "interaction/GlobalInteractableState.h"

namespace Roadmoor {
namespace {

// A checkpoint's saved flag comes back as the graph's mute, never as a second mute.
TEST(GlobalInteractableStateTest, ARestoreMutesOnlyAsTheGraphsMute) {
  GlobalInteractableState state;
  state.RestoreFromSaveGame(false);
  EXPECT_FALSE(state.enabled);
  EXPECT_TRUE(state.mutedFromGraph);
  state.UnmuteInteractionsFromGraph();
  EXPECT_TRUE(state.enabled);
  EXPECT_EQ(state.areInteractionsGloballyEnabled.size(), 1u);

  state.RestoreFromSaveGame(true);
  EXPECT_TRUE(state.enabled);
  EXPECT_FALSE(state.mutedFromGraph);

  state.MuteInteractionsFromGraph();
  state.RestoreFromSaveGame(false);
  EXPECT_EQ(state.areInteractionsGloballyEnabled.size(), 2u);
  state.UnmuteInteractionsFromGraph();
  EXPECT_TRUE(state.enabled);
}

}  // namespace
}  // namespace Roadmoor
