// An axis read as a button: edges at the threshold, which counts as pressed.
#include <gtest/gtest.h>

#include <vector>

#include "input/AxisBasedButtonPress.h"

namespace Roadmoor::testing {
namespace {

struct AxisCase {
  float threshold;
  bool trackNegativeAxis;
  std::vector<float> values;
};

class AxisEdges : public ::testing::TestWithParam<AxisCase> {};

// Pressed on the second update, held on the third, released on the fourth.
TEST_P(AxisEdges, PressHoldRelease) {
  const auto& c = GetParam();
  AxisBasedButtonPress button(c.threshold, c.trackNegativeAxis);
  const std::vector<std::pair<bool, bool>> expected{
      {false, false}, {true, false}, {false, false}, {false, true}};
  for (std::size_t i = 0; i < c.values.size(); ++i) {
    button.Update(c.values[i]);
    EXPECT_EQ(std::make_pair(button.WasPressed, button.WasReleased), expected[i]) << "update " << i + 1;
  }
  button.Update(c.values[1]);
  button.Reset();
  EXPECT_FALSE(button.WasPressed || button.WasReleased || button.curPressed || button.oldPressed);
}

INSTANTIATE_TEST_SUITE_P(Axes, AxisEdges,
                         ::testing::Values(AxisCase{0.1f, false, {0.0f, 0.1f, 0.1f, 0.0f}},
                                           AxisCase{-0.1f, true, {0.0f, -0.1f, -0.1f, 0.0f}}));

}  // namespace
}  // namespace Roadmoor::testing
