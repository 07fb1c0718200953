// Which control a selectable group picks, entering and leaving it, and the navigation
// requests that carry the selection.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SelectionTestSupport.h"
#include "engine/core/Time.h"

namespace Roadmoor::testing {
namespace {

using Flags = EnterFlags;

// Records the group events as "enter Name", "exit Name", "selected Name/Control".
struct EventTrace {
  // The events are static and outlive this object, so the destructor has to remove the same three
  // handlers, or a later test would call into a destroyed trace.
  EventTrace() {
    SelectableGroup::onSelectableGroupEnter += {this, &EventTrace::Enter};
    SelectableGroup::onSelectableGroupExit += {this, &EventTrace::Exit};
    SelectableGroup::onLastSelectedChanged += {this, &EventTrace::Selected};
  }
  ~EventTrace() {
    SelectableGroup::onSelectableGroupEnter -= {this, &EventTrace::Enter};
    SelectableGroup::onSelectableGroupExit -= {this, &EventTrace::Exit};
    SelectableGroup::onLastSelectedChanged -= {this, &EventTrace::Selected};
  }
  void Enter(SelectableGroup& g) { seen.push_back("enter " + g.node().name()); }
  void Exit(SelectableGroup& g) { seen.push_back("exit " + g.node().name()); }
  void Selected(SelectableGroup& g, engine::Selectable* s) {
    seen.push_back("selected " + g.node().name() + "/" + s->node().name());
  }
  // Taking the list also empties it, so each comparison covers only the events since the last one.
  std::vector<std::string> Take() { return std::exchange(seen, {}); }
  std::vector<std::string> seen;
};

using Trace = std::vector<std::string>;

// The choice changes as records pile up: first the favoured B, then the last used A, then S1
// through the sub-group's newer record. The end of the test makes A and B unusable in turn to
// reach the fallbacks.
TEST_F(SelectionTest, CandidatesPassOverUnusableRecordsAndFollowTheNewestSubGroupStamp) {
  SelectableGroup& menu = Group("Menu");
  engine::Selectable& a = Control("A", &menu.node());
  engine::Selectable& b = Control("B", &menu.node());
  SelectableGroup& sub = Group("Sub", &menu.node());
  engine::Selectable& s1 = Control("S1", &sub.node());
  menu._favoredSelectables = {&b};
  menu._disfavoredSelectables = {&Control("D", &menu.node())};
  // Init comes after the controls and the sub-group have been created, so that the menu can find
  // them.
  menu.Init(true);
  const auto first = [&] {
    const engine::Selectable* s = menu.FindFirstMatchingSelectable(Flags::DefaultFlags);
    return s ? s->node().name() : std::string("none");
  };
  EXPECT_EQ(first(), "B") << "favoured first while nothing was used";

  Requests().PushNavigationRequest(&a, 0);
  // The step applies the request and also moves time on, which gives the next selection a newer
  // stamp than this one.
  w.Step();
  EXPECT_EQ(first(), "A") << "the last selected comes first";
  Requests().PushNavigationRequest(&s1, 0);
  w.Step();
  EXPECT_EQ(first(), "S1") << "a sub-group's newer stamp wins";
  EXPECT_EQ(SelectableGroup::SelectedGroup(), &sub);

  Requests().PushNavigationRequest(&a, 0);
  w.Step();
  // A now holds the newest record but can't be used. The search for the last used control ends
  // there instead of going back to S1, while the general search moves on to the favoured B.
  a.node().SetActive(false);
  EXPECT_FALSE(menu.FindLastUsedSelectableAcrossSubGroups(false, Flags::DefaultFlags).valid)
      << "the stale own record still blocks the older record of the sub-group";
  EXPECT_EQ(first(), "B") << "an inactive last selected is passed over";
  // With A inactive and B disabled, what remains is S1, Sub itself as an entry of the menu, and
  // the disfavoured D.
  b.SetEnabled(false);
  std::vector<std::string> order;
  for (engine::Selectable* s : menu.EnumerateSelectables(Flags::DefaultFlags | Flags::IncludeLastDeselected))
    order.push_back(s->node().name());
  EXPECT_EQ(order, (std::vector<std::string>{"S1", "Sub", "D"})) << "S1 was deselected last; D only at the end";
}

// A group becomes the selected one as soon as Enter is called, but the control changes only when
// the queued request is applied in a step. The test checks the two separately because events and
// selection can differ in between.
TEST_F(SelectionTest, EnteringWithoutSelectingClearsTheOldSelectionThroughTheExit) {
  EventTrace trace;
  SelectableGroup& first = Group("First");
  engine::Selectable& one = Control("One", &first.node());
  SelectableGroup& second = Group("Second");
  Control("Two", &second.node());
  Control("Three", &second.node());
  first.Init(true);
  second.Init(true);

  first.Enter(Flags::None, 0);
  w.Step();
  EXPECT_EQ(Selected(), "One");
  EXPECT_EQ(trace.Take(), (Trace{"enter First", "selected First/One"}));

  // Leaving First queues a request to clear the selection. Since PreventSelect adds no request of
  // its own, the clear is what the next step applies.
  second.Enter(Flags::PreventSelect, 0);
  EXPECT_EQ(SelectableGroup::SelectedGroup(), &second);
  EXPECT_FALSE(first.IsSelected());
  w.Step();
  EXPECT_EQ(Selected(), "none");
  EXPECT_EQ(trace.Take(), (Trace{"exit First", "enter Second"}));

  second.Enter(Flags::None, 0);
  EXPECT_FALSE(Requests().HasPendingNavigationRequest()) << "re-entering with the default flags changes nothing";
  // When both flags are given, PreventSelect wins over ForceSelect.
  second.Enter(Flags::DefaultFlags | Flags::ForceSelect | Flags::PreventSelect, 0);
  EXPECT_FALSE(Requests().HasPendingNavigationRequest());
  // ForceSelect is needed because the group is already entered. The delay of 2 means that the
  // first step leaves the selection empty and the second selects Two.
  second.Enter(Flags::DefaultFlags | Flags::ForceSelect, 2);
  w.Step();
  EXPECT_EQ(Selected(), "none") << "the delay holds it back";
  w.Step();
  EXPECT_EQ(Selected(), "Two");
  EXPECT_EQ(trace.Take(), (Trace{"selected Second/Two"}));

  // Selecting a control of another group enters that group.
  Requests().PushNavigationRequest(&one, 0);
  w.Step();
  EXPECT_EQ(SelectableGroup::SelectedGroup(), &first);
  EXPECT_EQ(trace.Take(), (Trace{"exit Second", "enter First", "selected First/One"}));
  EXPECT_EQ(Selected(), "One") << "the exit's clear was replaced by the newer request";

  // No candidate: entering clears the selection.
  SelectableGroup& bare = Group("Bare");
  bare.Init(true);
  // Bare has no controls, so its trace has an enter and no "selected" entry.
  bare.Enter(Flags::None, 0);
  w.Step();
  EXPECT_EQ(Selected(), "none");
  SelectableGroup::ExitSelectedGroup();
  EXPECT_EQ(SelectableGroup::SelectedGroup(), nullptr);
  EXPECT_EQ(trace.Take(), (Trace{"exit First", "enter Bare", "exit Bare"}));
}

TEST_F(SelectionTest, DestroyingTheSelectedGroupLeavesIt) {
  SelectableGroup& group = Group("Group");
  Control("One", &group.node());
  group.Init(true);
  group.Enter(Flags::None, 0);
  w.Step();
  engine::Object::Destroy(&group.node());
  // The step frees the group and also applies the clear that leaving it queued.
  w.Step();
  EXPECT_EQ(SelectableGroup::SelectedGroup(), nullptr);
  EXPECT_EQ(Selected(), "none");
}

// This handler is separate from the one the world steps, so its requests take effect only when
// ApplyNavigationRequest is called here. A request replaces the pending one at the same or a
// higher priority.
TEST_F(SelectionTest, RequestsTheNewestOfAFrameWinsALowerPriorityIsRefused) {
  engine::Selectable& a = Control("A", nullptr);
  engine::Selectable& b = Control("B", nullptr);
  NavigationRequestHandler handler;
  // A new handler reports priority 0, while one whose request was applied or cleared reports -1.
  EXPECT_EQ(handler.PendingNavigationRequestPriority(), 0);
  handler.PushNavigationRequest(&a, 0);
  // B arrives later at equal priority and replaces A, even though A was due at once and B only on
  // the next frame.
  handler.PushNavigationRequest(&b, 1);
  EXPECT_EQ(handler.PendingNavigationRequestTargetFrame(), engine::Time::frameCount() + 1);
  handler.ApplyNavigationRequest();
  EXPECT_TRUE(handler.HasPendingNavigationRequest()) << "not due yet";
  w.Step();
  handler.ApplyNavigationRequest();
  EXPECT_EQ(Selected(), "B");
  EXPECT_FALSE(a.hasSelection());
  EXPECT_EQ(handler.PendingNavigationRequestPriority(), -1);

  handler.PushNavigationRequest(5, &a, 0);
  // Priority 4 is below the pending 5, so A stays. The short form used next takes over that 5 and
  // can therefore replace it.
  handler.PushNavigationRequest(4, &b, 0);
  EXPECT_EQ(handler.PendingNavigationRequest(), &a);
  handler.PushNavigationRequest(&b, 0);
  EXPECT_EQ(handler.PendingNavigationRequest(), &b) << "the short form pushes at the pending priority";
  handler.ClearNavigationRequest();
  EXPECT_FALSE(handler.HasPendingNavigationRequest());
  EXPECT_EQ(handler.PendingNavigationRequestPriority(), -1);

  // With nothing selected a clear has nothing to do, and says nothing.
  events.SetSelectedGameObject(nullptr);
  handler.PushNavigationRequest(nullptr, 0);
  handler.ApplyNavigationRequest();
  EXPECT_TRUE(w.log().Matching("Failed to deselect").empty());
  EXPECT_FALSE(handler.HasPendingNavigationRequest());
}

// A control whose selection asks at once for the selection to be cleared.
class ClearsWhenSelected : public engine::Selectable {
 public:
  // The base runs first, so the control counts as selected when the clear is attempted. The
  // attempt still falls inside the event system's own change of selection.
  void OnSelect() override {
    engine::Selectable::OnSelect();
    clearer.PushNavigationRequest(nullptr, 0);
    clearer.ApplyNavigationRequest();
  }
  // A handler of its own keeps this nested call from touching the request that the test's handler
  // is in the middle of applying.
  NavigationRequestHandler clearer;
};

TEST_F(SelectionTest, OnlyASelectionThatCannotBeClearedMidChangeIsLogged) {
  auto& node = w.CreateNode("Eager");
  node.AddComponent<engine::RectTransform>();
  auto& eager = node.AddComponent<ClearsWhenSelected>();
  NavigationRequestHandler handler;
  handler.PushNavigationRequest(&eager, 0);
  handler.ApplyNavigationRequest();
  EXPECT_EQ(Selected(), "Eager");
  EXPECT_EQ(w.log().Matching("Failed to deselect current EventSystem selection!").size(), 1u);
  // The same clear works once the selection has settled. It adds no message, so the count below
  // stays at one.
  handler.PushNavigationRequest(nullptr, 0);
  handler.ApplyNavigationRequest();
  EXPECT_EQ(Selected(), "none");
  EXPECT_EQ(w.log().Matching("Failed to deselect").size(), 1u);
}

// Selecting a group makes it push a request for its first control while the first request is still
// being applied. One step has to handle both, or the selection would rest on the group itself for
// a frame.
TEST_F(SelectionTest, ARequestPushedWhileApplyingIsAppliedInTheSameStep) {
  SelectableGroup& menu = Group("Menu");
  SelectableGroup& sub = Group("Sub", &menu.node());
  Control("Inner", &sub.node());
  menu.Init(true);
  Requests().PushNavigationRequest(&sub, 0);
  w.Step();
  EXPECT_EQ(Selected(), "Inner") << "the group selected its first control";
  EXPECT_EQ(SelectableGroup::SelectedGroup(), &sub);
  EXPECT_FALSE(Requests().HasPendingNavigationRequest());
}

// A selects B and B selects A, so each applied request pushes another. The cap ends the loop with
// one message per step and keeps the last request pending.
TEST_F(SelectionTest, GroupsSelectingEachOtherStopAfterTheCap) {
  SelectableGroup& a = Group("A");
  SelectableGroup& b = Group("B");
  a._selectables = {&b};
  b._selectables = {&a};
  a.Init(true);
  b.Init(true);
  EXPECT_FALSE(w.log().Matching("is listed inside itself").empty());
  Requests().PushNavigationRequest(&a, 0);
  w.Step();
  EXPECT_EQ(w.log().Matching("Navigation requests keep selecting each other").size(), 1u);
  EXPECT_TRUE(Requests().HasPendingNavigationRequest()) << "left for the next frame";
  // The selected group is shared by the whole process, so it is left before the test ends. Exiting
  // comes first because it queues a clear, which the next line then drops together with what was
  // pending.
  SelectableGroup::ExitSelectedGroup();
  Requests().ClearNavigationRequest();
}

}  // namespace
}  // namespace Roadmoor::testing
