// Discovery and the neighbour links a selectable group gives its controls.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SelectionTestSupport.h"
#include "ui/selection/SelectableGroupCallback.h"

namespace Roadmoor::testing {
namespace {

using Mode = SelectableGroup::AutoNavigationMode;

// "Name[mode] up down left right", names or "-", one control after the other.
std::string Links(const std::vector<engine::Selectable*>& controls) {
  // An unset link prints as a dash, so an expected string also pins down the links that must stay
  // empty.
  const auto name = [](const engine::Ref<engine::Selectable>& s) { return s ? s->node().name() : std::string("-"); };
  std::string out;
  for (const engine::Selectable* c : controls) {
    const engine::Navigation& n = c->navigation();
    out += (out.empty() ? "" : " | ") + c->node().name() + "[" + std::to_string(static_cast<int>(n.mode)) + "] " +
           name(n.selectOnUp) + " " + name(n.selectOnDown) + " " + name(n.selectOnLeft) + " " + name(n.selectOnRight);
  }
  return out;
}

// The position is the lower-left corner that Control takes. The last two members have defaults, so
// {"A", 0, 0} is an interactable control without a link of its own.
struct Placed {
  const char* name;
  float x, y;
  bool interactable = true;
  const char* ownUp = nullptr;  // a control of the same group
};

// One group set-up and the links it must lead to. The expected string follows the order of the
// controls list, which is their creation order and need not be their order on screen.
struct ExpansionCase {
  const char* label;
  Mode mode;
  std::vector<Placed> controls;
  // The group's own up, down, left and right links: outside controls X, Y, L, R or none.
  std::vector<const char*> groupLinks;
  bool loop;
  std::string expected;
};

class Expansion : public SelectionTest, public ::testing::WithParamInterface<ExpansionCase> {};

// Mode, loop flag, group links and the controls with their own links are all in place before the
// single Init call, whose result is then compared as one string.
TEST_P(Expansion, LinksTheControls) {
  const ExpansionCase& c = GetParam();
  std::map<std::string, engine::Selectable*> outside;
  // These have no parent, so they are not below the group and can turn up in the result only
  // through the group's own links.
  for (const char* name : {"X", "Y", "L", "R"}) outside[name] = &Control(name, nullptr, 500, 500);
  SelectableGroup& group = Group("Group", nullptr, c.mode);
  group._expandToLoopNavigation = c.loop;
  engine::Navigation own;
  // Entry i of groupLinks lands in links[i], so this array has to keep the order up, down, left,
  // right.
  engine::Ref<engine::Selectable>* links[] = {&own.selectOnUp, &own.selectOnDown, &own.selectOnLeft,
                                              &own.selectOnRight};
  // A null entry or a list shorter than four leaves links unset: {nullptr, nullptr, "L"} sets only
  // the left one, and {} sets none.
  for (std::size_t i = 0; i < c.groupLinks.size(); ++i)
    if (c.groupLinks[i]) *links[i] = outside[c.groupLinks[i]];
  group.SetNavigation(own);

  std::map<std::string, engine::Selectable*> byName;
  std::vector<engine::Selectable*> controls;
  for (const Placed& p : c.controls) {
    engine::Selectable& s = Control(p.name, &group.node(), p.x, p.y);
    s.SetInteractable(p.interactable);
    controls.push_back(byName[p.name] = &s);
  }
  // This needs a second pass because ownUp may name a control that comes later in the list, as
  // when A links up to B and B is created after A.
  for (const Placed& p : c.controls)
    if (p.ownUp) {
      // Works on a copy of the control's navigation, so its mode and its other three links go back
      // unchanged.
      engine::Navigation n = byName[p.name]->navigation();
      n.selectOnUp = byName[p.ownUp];
      byName[p.name]->SetNavigation(n);
    }
  group.Init(true);
  EXPECT_EQ(Links(controls), c.expected);
}

// A larger y is higher up, so these stand in one column with A on top, B in the middle and C at
// the bottom.
const Placed A{"A", 0, 20}, B{"B", 0, 10}, C{"C", 0, 0};

// In the first case B is not interactable: A links down to C and C up to A, while B still gets
// both neighbours, and the loop joins A's up to C and C's down to A. In the second the group's up
// link X takes the place of A's loop to C, but C still loops down to A. The automatic cases have
// the loop flag set and yet leave the outer sides empty. In the manual case A keeps its own up
// link B and takes only the missing down link Y from the group.
INSTANTIATE_TEST_SUITE_P(
    Modes, Expansion,
    ::testing::Values(
        ExpansionCase{"VerticalBypassAndLoop", Mode::VerticalInGroup, {A, {"B", 0, 10, false}, C}, {}, true,
                      "A[4] C C - - | B[4] A C - - | C[4] A A - -"},
        ExpansionCase{"VerticalOwnUpLinkNeverLoopsUp", Mode::VerticalInGroup, {C, A, B}, {"X"}, true,
                      "C[4] B A - - | A[4] X B - - | B[4] A C - -"},
        ExpansionCase{"VerticalWithoutLoop", Mode::VerticalInGroup, {A, B, C}, {nullptr, nullptr, "L"}, false,
                      "A[4] - B L - | B[4] A C L - | C[4] B - L -"},
        ExpansionCase{"HorizontalLoop", Mode::HorizontalInGroup, {{"A", 0, 0}, {"B", 20, 0}, {"C", 40, 0}}, {}, true,
                      "A[4] - - C B | B[4] - - A C | C[4] - - B A"},
        ExpansionCase{"AutomaticSideBySide", Mode::AutomaticInGroup, {{"A", 0, 0}, {"B", 20, 0}}, {"X", "Y"}, true,
                      "A[4] X Y - B | B[4] X Y A -"},
        ExpansionCase{"AutomaticGrid",
                      Mode::AutomaticInGroup,
                      {{"A", 0, 10}, {"B", 20, 10}, {"C", 0, 0}, {"D", 20, 0}},
                      {},
                      true,
                      "A[4] - C - B | B[4] - D A - | C[4] A - - D | D[4] B - C -"},
        ExpansionCase{"SeparateTakesEveryLinkFromTheGroup", Mode::SeperateInGroup, {A, B}, {"X", "Y", "L", "R"}, true,
                      "A[4] X Y L R | B[4] X Y L R"},
        ExpansionCase{"ManualKeepsOwnLinksAndMode", Mode::Manual, {{"A", 0, 0, true, "B"}, B}, {"X", "Y"}, true,
                      "A[3] B Y - - | B[3] X Y - -"},
        ExpansionCase{"OverwriteSetsTheEngineMode", Mode::OverwriteWithVertical, {{"A", 0, 0, true, "B"}, B},
                      {"X", "Y"}, true, "A[2] B Y - - | B[2] X Y - -"},
        ExpansionCase{"OverwriteWithNone", Mode::OverwriteWithNone, {A}, {}, true, "A[0] - - - -"}),
    [](const auto& info) { return std::string(info.param.label); });

// Only Menu is initialised here, and that must reach Row as well. By height the order is Top, Row,
// Empty, Bottom. Empty has no controls, so Row links down to Bottom and Bottom up to Row, though
// Empty itself still gets links to both.
TEST_F(SelectionTest, ChildGroupsInheritTheirLinksAndEmptyOnesArePassedOver) {
  SelectableGroup& menu = Group("Menu", nullptr, Mode::VerticalInGroup);
  engine::Selectable& top = Control("Top", &menu.node(), 0, 40);
  SelectableGroup& row = Group("Row", &menu.node(), Mode::HorizontalInGroup);
  // Adds the same half size of 5 that Control adds, so Row's corner is at (0, 30), between Top at
  // 40 and Empty at 10.
  row.GetComponent<engine::RectTransform>()->SetAnchoredPosition({5, 35});
  engine::Selectable& left = Control("Left", &row.node(), 0, 0);
  engine::Selectable& right = Control("Right", &row.node(), 20, 0);
  SelectableGroup& empty = Group("Empty", &menu.node(), Mode::VerticalInGroup);
  empty.GetComponent<engine::RectTransform>()->SetAnchoredPosition({5, 15});
  engine::Selectable& bottom = Control("Bottom", &menu.node(), 0, 0);
  menu.Init(true);

  EXPECT_TRUE(row.IsInitialized());
  EXPECT_EQ(Links({&top, &row, &empty, &bottom}),
            "Top[4] Bottom Row - - | Row[4] Top Bottom - - | Empty[4] Row Bottom - - | Bottom[4] Row Top - -");
  // Up and down are the links Row got from Menu. With two controls in a looping row, the left and
  // the right neighbour are the same control.
  EXPECT_EQ(Links({&left, &right}), "Left[4] Top Bottom Right Right | Right[4] Top Bottom Left Left");
  EXPECT_EQ(left.GetComponent<SelectableGroupCallback>()->SelectableGroup(), &row);
  EXPECT_EQ(top.GetComponent<SelectableGroupCallback>()->SelectableGroup(), &menu);
  // Controls get a callback naming the group that directly holds them; Row is linked by Menu like
  // a control but gets none.
  EXPECT_EQ(row.GetComponent<SelectableGroupCallback>(), nullptr);
}

struct DiscoveryCase {
  const char* label;
  bool autoDiscoverSubGroups, ignoreNonInteractables, forceAll;
  std::vector<std::string> expected;
};

class Discovery : public SelectionTest, public ::testing::WithParamInterface<DiscoveryCase> {};

// The tree holds one node for each rule of the search, so a change to a rule shows up as a name
// added, lost or moved. The comparison includes the order: configured entries first, then the
// nodes below the root in the order of creation.
TEST_P(Discovery, FindsTheConfiguredControlsThenThoseBelowTheRoot) {
  const DiscoveryCase& c = GetParam();
  engine::Selectable& configured = Control("Configured", nullptr);
  SelectableGroup& group = Group("Group");
  group._autoDiscoverSubGroups = c.autoDiscoverSubGroups;
  group._ignoreNonInteractables = c.ignoreNonInteractables;
  // The duplicate, the null entry and the group itself must all drop out, which leaves Configured
  // listed once.
  group._selectables = {&configured, &configured, nullptr, &group};
  engine::Selectable& a = Control("A", &group.node());
  // A1 sits below another control and B below a node without one; both are expected, so the search
  // has to go on through either kind of node.
  Control("A1", &a.node());
  auto& plain = w.CreateNode("Plain", &group.node());
  Control("B", &plain);
  SelectableGroup& sub = Group("Sub", &group.node());
  // Hidden belongs to Sub and is expected in no case, not even when Sub itself is left out.
  Control("Hidden", &sub.node());
  Control("Inactive", &group.node()).node().SetActive(false);
  Control("Locked", &group.node()).SetInteractable(false);
  group._blacklistedSelectables = {&Control("Banned", &group.node())};

  group.Init(false);
  // The forced run takes in Inactive and Locked although the settings exclude them, but Banned and
  // Hidden stay out.
  if (c.forceAll) group.Rediscover(false, true);
  std::vector<std::string> found;
  for (const auto& entry : group.DiscoveredSelectables()) found.push_back(entry.selectable->node().name());
  EXPECT_EQ(found, c.expected);
  EXPECT_TRUE(group._ignoreInactiveSelectables) << "only one run takes inactive controls in";
  // The forced run must not leave its override behind in the setting, or later runs would filter
  // differently.
  EXPECT_EQ(group._ignoreNonInteractables, c.ignoreNonInteractables);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Discovery,
    ::testing::Values(DiscoveryCase{"Defaults", true, false, false, {"Configured", "A", "A1", "B", "Sub", "Locked"}},
                      DiscoveryCase{"WithoutSubGroups", false, false, false, {"Configured", "A", "A1", "B", "Locked"}},
                      DiscoveryCase{"InteractableOnly", true, true, false, {"Configured", "A", "A1", "B", "Sub"}},
                      DiscoveryCase{"ForcedRun", true, true, true,
                                    {"Configured", "A", "A1", "B", "Sub", "Inactive", "Locked"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The control stays in the list with an empty rectangle instead of being dropped, and the missing
// component is logged exactly once.
TEST_F(SelectionTest, AControlWithoutARectTransformIsPlacedAtTheZeroRectangle) {
  SelectableGroup& group = Group("Group", nullptr, Mode::AutomaticInGroup);
  w.CreateNode("Bare", &group.node()).AddComponent<engine::Selectable>();
  group.Init(true);
  ASSERT_EQ(group.DiscoveredSelectables().size(), 1u);
  EXPECT_EQ(group.DiscoveredSelectables()[0].worldRect.width, 0.0f);
  EXPECT_EQ(w.log().Matching("SortedSelectable <i>'Bare'</i> has no RectTransform component!").size(), 1u);
}

}  // namespace
}  // namespace Roadmoor::testing
