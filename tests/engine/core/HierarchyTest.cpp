/*
 * Checks component lookup and the activation walk over a node tree. The lookup tests search by
 * class and by interface, also from inside hooks and after a destroy. The activation tests switch
 * the root of a small Tree on and off and record flags and hooks, to show that the flags of the
 * whole subtree change before the first hook runs. Probe lets a test act from within a hook, while
 * Recorder writes the hook order to a trace.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Recorder.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Not derived from Component, so a lookup by this type has to cross from the component to an
// unrelated base.
struct IThing {
  virtual ~IThing() = default;
};
struct Plain : Component {};
struct Thing : Component, IThing {};
struct OtherThing : Plain, IThing {};

// Runs the given action from its Awake, OnEnable or OnDisable.
class Probe : public Component {
 public:
  // An empty function does nothing. AddComponent on an active node runs Awake and OnEnable before
  // the caller can assign these, so tests that need awake or enable add the Probe to an inactive
  // node.
  std::function<void()> awake, enable, disable;

 protected:
  void Awake() override {
    if (awake) awake();
  }
  void OnEnable() override {
    if (enable) enable();
  }
  void OnDisable() override {
    if (disable) disable();
  }
};

TEST(ComponentLookup, FindsInterfacesAndClassesInTheOrderTheyWereAdded) {
  HeadlessWorld w;
  Node& parent = w.CreateNode("parent");
  Node& n = w.CreateNode("n", &parent);
  auto& first = n.AddComponent<Thing>();
  n.AddComponent<Plain>();
  auto& second = n.AddComponent<OtherThing>();
  auto& third = n.AddComponent<Thing>();

  EXPECT_EQ(n.GetComponent<IThing>(), static_cast<IThing*>(&first));
  EXPECT_THAT(n.GetComponents<IThing>(), ElementsAre(&first, &second, &third));
  EXPECT_THAT(n.GetComponents<Thing>(), ElementsAre(&first, &third));
  // Index 1 is the Plain added between first and second; OtherThing derives from Plain and so
  // matches too.
  EXPECT_THAT(n.GetComponents<Plain>(), ElementsAre(n.components()[1].get(), &second));
  EXPECT_EQ(parent.GetComponentInChildren<IThing>(), static_cast<IThing*>(&first));
  // The search upwards begins at the node itself, which is why n finds its own component.
  EXPECT_EQ(n.GetComponentInParent<OtherThing>(), &second);
  EXPECT_THAT(parent.GetComponentsInChildren<IThing>(), ElementsAre(&first, &second, &third));
  EXPECT_EQ(parent.GetComponent<IThing>(), nullptr);

  // A destroyed component drops out of lookups at once, without a frame in between.
  Object::Destroy(&first);
  EXPECT_EQ(n.GetComponent<IThing>(), static_cast<IThing*>(&second));
  EXPECT_THAT(n.GetComponents<Thing>(), ElementsAre(&third));
  EXPECT_EQ(n.GetComponentInParent<Thing>(), &third);
}

TEST(ComponentLookup, SeesComponentsAddedAndDestroyedDuringHooks) {
  HeadlessWorld w;
  Thing* added = nullptr;
  IThing *before = nullptr, *after = nullptr;
  Node& target = w.CreateNode("target");
  // Holds back Awake until SetActive(true), by which time builder.awake is assigned.
  target.SetActive(false);
  auto& builder = target.AddComponent<Probe>();
  builder.awake = [&] {
    before = target.GetComponent<IThing>();
    added = &target.AddComponent<Thing>();
    after = target.GetComponent<IThing>();
  };
  target.SetActive(true);
  EXPECT_EQ(before, nullptr);
  EXPECT_EQ(after, static_cast<IThing*>(added));
  EXPECT_EQ(target.GetComponent<Thing>(), added);

  // Starts non-null, so the nullptr checked later can only come from the lookup made inside the
  // hook.
  Thing* seenInDisable = added;
  builder.disable = [&] {
    Object::Destroy(added);
    seenInDisable = target.GetComponent<Thing>();
  };
  target.SetActive(false);
  EXPECT_EQ(seenInDisable, nullptr);
  EXPECT_TRUE(target.GetComponents<IThing>().empty());
}

TEST(ComponentLookup, FindsTheLastOfMoreComponentsThanTheTableHolds) {
  HeadlessWorld w;
  Node& n = w.CreateNode("n");
  for (int i = 0; i < 70; ++i) n.AddComponent<Plain>();
  auto& last = n.AddComponent<Thing>();
  EXPECT_EQ(n.GetComponent<Thing>(), &last);
  EXPECT_EQ(n.GetComponents<Plain>().size(), 70u);
  Object::Destroy(n.components()[0].get());
  EXPECT_EQ(n.GetComponent<IThing>(), static_cast<IThing*>(&last));
}

// parent (inactive) -> child -> grandchild, and a second child switched off by itself.
struct Tree {
  // The parent is switched off last among the shared steps of building the tree, so components
  // that a test adds afterwards get no Awake until it activates the parent. The node off is
  // switched off by itself as well and stays inactive even then.
  explicit Tree(HeadlessWorld& w)
      : parent(w.CreateNode("parent")),
        child(w.CreateNode("child", &parent)),
        grandchild(w.CreateNode("grandchild", &child)),
        off(w.CreateNode("off", &parent)) {
    parent.SetActive(false);
    off.SetActive(false);
  }
  [[nodiscard]] std::vector<bool> Flags() const {
    return {parent.activeInHierarchy(), child.activeInHierarchy(), grandchild.activeInHierarchy(),
            off.activeInHierarchy()};
  }
  Node &parent, &child, &grandchild, &off;
};

TEST(Activation, EveryFlagOfTheSubtreeIsSetBeforeTheFirstHookAndClearedBeforeTheFirstDisable) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  Tree tree(w);
  std::vector<std::vector<bool>> seen;
  auto& p = tree.parent.AddComponent<Probe>();
  auto& g = tree.grandchild.AddComponent<Probe>();
  // One function serves six hooks: activation records four sets of flags (Awake and OnEnable of p
  // and g), deactivation two.
  p.awake = p.enable = p.disable = g.awake = g.enable = g.disable = [&] { seen.push_back(tree.Flags()); };
  tree.parent.AddComponent<Recorder>(trace, "p");
  tree.child.AddComponent<Recorder>(trace, "c");
  tree.grandchild.AddComponent<Recorder>(trace, "g");

  tree.parent.SetActive(true);
  const std::vector<bool> on{true, true, true, false}, off{false, false, false, false};
  // Even the first entry, taken in the parent's Awake, already shows the grandchild as active.
  EXPECT_THAT(seen, ElementsAre(on, on, on, on));
  EXPECT_THAT(trace, ElementsAre("p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "g.Awake", "g.OnEnable"));

  seen.clear();
  trace.clear();
  tree.parent.SetActive(false);
  EXPECT_THAT(seen, ElementsAre(off, off));
  EXPECT_THAT(trace, ElementsAre("p.OnDisable", "c.OnDisable", "g.OnDisable"));
}

TEST(Activation, AHookThatSwitchesItsParentOffMidWalkLeavesNothingEnabledOnAnInactiveNode) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  Tree tree(w);
  tree.parent.AddComponent<Recorder>(trace, "p");
  auto& c = tree.child.AddComponent<Probe>();
  tree.child.AddComponent<Recorder>(trace, "c");
  tree.grandchild.AddComponent<Recorder>(trace, "g");
  // The walk has enabled the parent's components when this runs, so p gets its OnDisable, while
  // the recorders c and g were not reached yet and must get no hook at all.
  c.enable = [&] { tree.parent.SetActive(false); };

  tree.parent.SetActive(true);

  EXPECT_EQ(tree.Flags(), std::vector<bool>(4, false));
  for (const Node* n : {&tree.parent, &tree.child, &tree.grandchild})
    for (const auto& component : n->components()) EXPECT_FALSE(component->isActiveAndEnabled()) << n->name();
  EXPECT_THAT(trace, ElementsAre("p.Awake", "p.OnEnable", "p.OnDisable"));

  // Switched on again, the walk wakes what it skipped, still top down.
  c.enable = nullptr;
  trace.clear();
  tree.parent.SetActive(true);
  // p has no second Awake, since it had its first in the walk that was cut short.
  EXPECT_THAT(trace, ElementsAre("p.OnEnable", "c.Awake", "c.OnEnable", "g.Awake", "g.OnEnable"));
}

TEST(Activation, ARoutineStartedInAChildsEnableSurvivesAndStopsOnDeactivation) {
  HeadlessWorld w;
  Tree tree(w);
  auto& p = tree.parent.AddComponent<Probe>();
  auto& g = tree.grandchild.AddComponent<Probe>();
  int steps = 0;
  // The closure has to outlive the routine: a coroutine lambda keeps its captures in the closure
  // object, not in the coroutine frame, so steps would dangle if a temporary were called.
  auto counting = [&]() -> Routine {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  };
  bool started = false;
  // Runs before the walk reaches g's own OnEnable; g can take a routine already because its node's
  // flag is set.
  p.enable = [&] { started = g.StartRoutine(counting()).IsRunning(); };

  tree.parent.SetActive(true);
  w.Step(2);
  EXPECT_TRUE(started);
  // The routine runs up to its first wait inside StartRoutine, which counts 1, and two frames add
  // 2.
  EXPECT_EQ(steps, 3);
  tree.parent.SetActive(false);
  w.Step(2);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine::testing
