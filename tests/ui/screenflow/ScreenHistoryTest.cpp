/*
 * Checks a stack of screens of which the history shows only the top one, comparing the recorded
 * calls after each step. Calls hands over the transcript and empties it, so an expectation covers
 * only what happened since the previous call.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tests/ui/screenflow/FakeScreen.h"
#include "ui/screenflow/ScreenHistory.h"

namespace screenflow_testing {
namespace {

using Cindervale::ScreenFlow::ScreenHistory;

class ScreenHistoryTest : public ::testing::Test {
 protected:
  // What the history did since the last call.
  Transcript Calls() { return std::exchange(calls, {}); }

  // The transcript is declared first because both screens keep a reference to it.
  Transcript calls;
  FakeScreen a{"a", calls}, b{"b", calls};
  ScreenHistory<IScreen> history;
};

TEST_F(ScreenHistoryTest, PushAndPopShowOnlyTheTopAndLookUpsStopAtBothEnds) {
  history.Pop();  // empty: nothing
  history.Push(nullptr);
  EXPECT_TRUE(history.Screens.empty());
  EXPECT_FALSE(history.IsVisible());

  history.Push(&a);
  EXPECT_EQ(Calls(), (Transcript{"show a"}));
  // Index 0 is the top and higher numbers go down the stack, so after b is pushed, a moves from 0
  // to 1.
  EXPECT_EQ(history.GetScreen(0), &a);
  EXPECT_EQ(history.GetScreen(1), nullptr);
  EXPECT_EQ(history.GetScreen(-1), nullptr);

  history.Push(&b);
  EXPECT_EQ(Calls(), (Transcript{"hide a", "show b"}));
  EXPECT_EQ(history.GetScreen(1), &a);
  EXPECT_EQ(history.TopScreen(), &b);

  history.Pop();
  EXPECT_EQ(Calls(), (Transcript{"hide b", "show a"}));
  history.Pop();  // one entry: hidden, and the history is empty
  EXPECT_EQ(Calls(), (Transcript{"hide a"}));
  EXPECT_TRUE(history.Screens.empty());
  history.Pop();
  history.Show();
  EXPECT_TRUE(Calls().empty());
}

// Showing must follow the hiding: a is both the top and the bottom entry, so hiding the lower one
// last would leave it hidden.
TEST_F(ScreenHistoryTest, RestoreWithTheSameScreenTwiceEndsWithTheTopShown) {
  history.Push(&a);
  history.Push(&b);
  history.Push(&a);
  Calls();
  history.Restore();
  EXPECT_EQ(Calls(), (Transcript{"hide a", "hide b", "hide a", "show a"}));
  EXPECT_TRUE(a.visible);
  EXPECT_FALSE(b.visible);
}

TEST_F(ScreenHistoryTest, ClearTouchesOnlyTheTop) {
  history.Push(&a);
  history.Push(&b);
  a.visible = true;  // a screen below the top shown by someone else stays so
  Calls();
  history.Clear();
  EXPECT_EQ(Calls(), (Transcript{"hide b"}));
  EXPECT_TRUE(a.visible);
  EXPECT_TRUE(history.Screens.empty());
}

TEST_F(ScreenHistoryTest, FadeFormsFadeScreensWithAFaderAndShowOrHideTheOthers) {
  FakeFader fader{b, calls};
  history.PushFade(&a);
  history.PushFade(&b);
  EXPECT_TRUE(history.IsVisible());
  history.PopFade();
  history.PushFade(&b);
  // The stack is a, b here. Restoring hides a, fades b out and fades b in again; clearing then
  // fades out only b.
  history.RestoreFade();
  history.ClearFade();
  EXPECT_EQ(Calls(), (Transcript{"show a", "hide a", "fade in b", "fade out b", "show a", "hide a",
                                 "fade in b", "hide a", "fade out b", "fade in b", "fade out b"}));
}

}  // namespace
}  // namespace screenflow_testing
