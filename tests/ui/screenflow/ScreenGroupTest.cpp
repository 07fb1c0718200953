/*
 * Checks how a screen group shows, hides and fades its entries, using fake screens that write each
 * call into a shared transcript. The transcript matters more than the final state, since a group
 * is expected to skip screens that are already as asked and to work through the others in list
 * order. Nested groups, null entries and a group that contains itself cover the cases where an
 * entry is not a plain screen.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "tests/ui/screenflow/FakeScreen.h"
#include "ui/screenflow/ScreenGroup.h"

namespace screenflow_testing {
namespace {

using Cindervale::ScreenFlow::ScreenGroup;
using Cindervale::ScreenFlow::ScreenGroupBreakdown;

// Three screens a, b, c; b has a fader. `visible` names the screens shown at the start.
struct Trio {
  // The names are looked up as single letters in the text, so "ac" starts with a and c visible.
  // The flag is written directly, which keeps the set-up out of the transcript.
  explicit Trio(const std::string& visible) {
    for (FakeScreen* screen : {&a, &b, &c}) {
      screen->visible = visible.find(screen->name) != std::string::npos;
      group.Screens.emplace_back(screen);
    }
  }
  [[nodiscard]] std::string Visible() const {
    std::string shown;
    for (const FakeScreen* screen : {&a, &b, &c})
      if (screen->visible) shown += screen->name;
    return shown;
  }
  // Members are built in this order: the transcript comes first because the screens and the fader
  // refer to it, and the fader comes after b because its constructor attaches itself to that
  // screen.
  Transcript calls;
  FakeScreen a{"a", calls}, b{"b", calls}, c{"c", calls};
  FakeFader bFader{b, calls};
  ScreenGroup<IScreen> group;
};

// The other screens are handled first and the target last. With "ab" visible and ShowExclusive on
// b, a is hidden, c is skipped because it is hidden already, and b is skipped because it is
// visible, which leaves just "hide a".
TEST(ScreenGroup, ExclusiveFormsLeaveTheTargetAloneWhenItIsAlreadyAsAsked) {
  enum class Op { ShowExclusive, HideExclusive, FadeInExclusive, FadeOutExclusive };
  struct Case {
    const char* visible;
    Op op;
    bool targetB;  // else none
    Transcript calls;
    const char* after;
  };
  const std::array cases{
      Case{"ac", Op::ShowExclusive, true, {"hide a", "hide c", "show b"}, "b"},
      Case{"ab", Op::ShowExclusive, true, {"hide a"}, "b"},
      Case{"", Op::ShowExclusive, true, {"show b"}, "b"},
      Case{"a", Op::ShowExclusive, false, {"hide a"}, ""},
      Case{"b", Op::HideExclusive, true, {"show a", "show c", "hide b"}, "ac"},
      Case{"a", Op::HideExclusive, true, {"show c"}, "ac"},
      Case{"bc", Op::HideExclusive, false, {"show a"}, "abc"},
      // b fades, the others have no fader and show or hide at once.
      Case{"a", Op::FadeInExclusive, true, {"hide a", "fade in b"}, "b"},
      Case{"b", Op::FadeInExclusive, true, {}, "b"},
      Case{"b", Op::FadeOutExclusive, true, {"show a", "show c", "fade out b"}, "ac"},
  };
  for (const Case& c : cases) {
    Trio trio(c.visible);
    // With no target the exclusive forms apply to the whole group: ShowExclusive then hides each
    // visible screen and HideExclusive shows each hidden one.
    IScreen* target = c.targetB ? &trio.b : nullptr;
    switch (c.op) {
      case Op::ShowExclusive:
        trio.group.ShowExclusive(target);
        break;
      case Op::HideExclusive:
        trio.group.HideExclusive(target);
        break;
      case Op::FadeInExclusive:
        trio.group.FadeInExclusive(target);
        break;
      case Op::FadeOutExclusive:
        trio.group.FadeOutExclusive(target);
        break;
    }
    EXPECT_EQ(trio.calls, c.calls) << c.visible << " op " << static_cast<int>(c.op);
    EXPECT_EQ(trio.Visible(), c.after) << c.visible << " op " << static_cast<int>(c.op);
  }
}

// With y visible and z hidden, ParentsOnly sees the nested group as visible and skips it, so z
// stays hidden. ChildrenOnly looks at y and z separately and shows z.
TEST(ScreenGroup, ANestedGroupIsOneScreenUnlessTheGroupBreaksItDown) {
  struct Case {
    ScreenGroupBreakdown breakdown;
    bool yVisible, zVisible;
    Transcript showAll;
  };
  const std::array cases{
      // As one screen the nested group is visible when its first entry is, and shown whole.
      Case{ScreenGroupBreakdown::ParentsOnly, true, false, {"show x"}},
      Case{ScreenGroupBreakdown::ParentsOnly, false, true, {"show x", "show y"}},
      Case{ScreenGroupBreakdown::ChildrenOnly, true, false, {"show x", "show z"}},
      Case{ScreenGroupBreakdown::ChildrenOnly, false, true, {"show x", "show y"}},
  };
  for (const Case& c : cases) {
    Transcript calls;
    FakeScreen x{"x", calls}, y{"y", calls, c.yVisible}, z{"z", calls, c.zVisible};
    ScreenGroup<IScreen> nested, outer;
    nested.Screens = {&y, &z};
    // The null stands between two real entries to show that the walk continues past it.
    outer.Screens = {&x, nullptr, &nested};
    outer.Breakdown = c.breakdown;
    outer.ShowAll();
    EXPECT_EQ(calls, c.showAll) << static_cast<int>(c.breakdown) << c.yVisible;
  }
}

TEST(ScreenGroup, AWalkSeesWhatItsEarlierStepsShowed) {
  Transcript calls;
  FakeScreen b{"b", calls}, c{"c", calls};
  struct ShowsC : FakeScreen {
    using FakeScreen::FakeScreen;
    // This sets c visible without a transcript entry, as a side effect of showing a. The walk must
    // test each screen when it reaches it; a list of hidden screens collected beforehand would
    // still contain c and add "show c".
    void Show() override {
      FakeScreen::Show();
      other->visible = true;
    }
    FakeScreen* other = nullptr;
  } a{"a", calls};
  // The pointer has to be set before the group is shown, because Show uses it unchecked.
  a.other = &c;
  ScreenGroup<IScreen> group;
  group.Screens = {&a, &b, &c};
  group.ShowAll();
  EXPECT_EQ(calls, (Transcript{"show a", "show b"}));
}

TEST(ScreenGroup, ANullFirstEntryReadsAsNotVisibleAndNotFading) {
  Transcript calls;
  FakeScreen a{"a", calls, true};
  FakeFader fader{a, calls};
  fader.fading = true;
  ScreenGroup<IScreen> group;
  EXPECT_FALSE(group.IsVisible());
  EXPECT_FALSE(group.IsFading());
  group.Screens = {&a};
  EXPECT_TRUE(group.IsVisible());
  EXPECT_TRUE(group.IsFading());
  // A group acts as its own fader, so callers can fade it just like a single screen.
  EXPECT_EQ(group.ScreenFader(), &group);

  // Only the first entry decides the answers, so the null hides the fact that a is visible and
  // fading.
  group.Screens = {nullptr, &a};
  EXPECT_FALSE(group.IsVisible());
  EXPECT_FALSE(group.IsFading());
  group.ShowAll();  // the null entry is skipped; a is already visible
  group.Hide();
  EXPECT_EQ(calls, (Transcript{"hide a"}));
}

// The group's first entry is itself, so both showing and reading visibility would recurse without
// end. The inner visit has to stop, and the walk must still go on to a.
TEST(ScreenGroup, AGroupListedInsideItselfStopsWithOneError) {
  for (const ScreenGroupBreakdown breakdown :
       {ScreenGroupBreakdown::ParentsOnly, ScreenGroupBreakdown::ChildrenOnly}) {
    // A new sink for each pass keeps the count per breakdown. The one error covers both the
    // ShowAll and the IsVisible call.
    engine::CaptureSink log;
    Transcript calls;
    FakeScreen a{"a", calls};
    ScreenGroup<IScreen> group;
    group.Breakdown = breakdown;
    group.Screens = {&group, &a};
    group.ShowAll();
    EXPECT_FALSE(group.IsVisible());
    EXPECT_TRUE(a.visible);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("SCREEN GROUP: The group is listed inside itself"));
  }
}

}  // namespace
}  // namespace screenflow_testing
