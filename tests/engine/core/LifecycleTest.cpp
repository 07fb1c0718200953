/*
 * Checks what happens to nodes, components and the Refs to them when they are destroyed, when a
 * hook throws, when focus changes, and when nodes change parent or scene. Recorder components
 * write their hooks to a trace, which tests clear after the setup so that only the step in
 * question is compared. Refs taken beforehand tell whether an object still counts as alive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Ref.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

TEST(Lifecycle, DestroyingANodeKillsEveryRefAtOnceAndRunsDisableThenDestroy) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  auto& parent = w.CreateNode("parent");
  auto& child = w.CreateNode("child", &parent);
  auto& a = parent.AddComponent<Recorder>(trace, "a");
  auto& b = child.AddComponent<Recorder>(trace, "b");
  w.Step();
  Ref<Node> parentRef = &parent, childRef = &child;
  Ref<Recorder> aRef = &a, bRef = &b;
  // A Ref to the base class made from another Ref must go dead along with it.
  Ref<Component> asBase = aRef;
  trace.clear();

  Object::Destroy(&parent);

  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(aRef);
  EXPECT_FALSE(bRef);
  EXPECT_FALSE(asBase);
  // The walk is top down, and each component gets both hooks before the next one gets its first.
  EXPECT_THAT(trace, ElementsAre("a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"));
  EXPECT_EQ(w.world().activeScene().rootCount(), 0u);
  EXPECT_THROW(*aRef, MissingReferenceError);
  trace.clear();
  w.Step(2);
  EXPECT_TRUE(trace.empty());
}

TEST(Lifecycle, DestroyDuringUpdateSkipsTheVictimAndFreesMemoryAtEndOfFrame) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  auto& a = w.CreateWith<Recorder>("a", trace, "a");
  auto& b = w.CreateWith<Recorder>("b", trace, "b");
  w.Step();
  // b was created after a, so its Update is still to come in this same pass; the trace must show
  // its two closing hooks and no b.Update.
  a.onUpdate = [&] { Object::Destroy(&b.node()); };
  trace.clear();
  w.Step();
  EXPECT_THAT(trace, ElementsAre("a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"));
}

// Build tooling destroys nodes before any frame runs: the memory goes at once, and the
// components made this frame (still waiting for Start) are never reached again.
TEST(Lifecycle, DestroyImmediateReleasesTheSubtreeBeforeReturning) {
  // Counts objects through the caller's int, so a drop to 0 proves that the destructors ran and
  // not merely that the Refs went dead.
  struct Counted : Component {
    explicit Counted(int& alive) : alive_(alive) { ++alive_; }
    ~Counted() override { --alive_; }
    int& alive_;
  };
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  int alive = 0;
  auto& parent = w.CreateNode("parent");
  auto& child = w.CreateNode("child", &parent);
  parent.AddComponent<Counted>(alive);
  child.AddComponent<Counted>(alive);
  auto& kept = w.CreateWith<Recorder>("kept", trace, "kept");
  Ref<Node> childRef = &child;
  trace.clear();

  Object::DestroyImmediate(&parent);

  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(w.world().activeScene().rootCount(), 1u);
  w.Step();
  // No frame has run before this one, so kept still gets its Start, though the components queued
  // along with it are gone.
  EXPECT_THAT(trace, ElementsAre("kept.Start", "kept.Update", "kept.LateUpdate"));
  EXPECT_TRUE(kept.IsAlive());
}

TEST(Lifecycle, DestroyingAComponentLeavesItsNode) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  auto& a = w.CreateWith<Recorder>("a", trace, "a");
  Node& node = a.node();
  Object::Destroy(&a);
  Object::Destroy(&a);  // twice is harmless
  EXPECT_TRUE(node.IsAlive());
  EXPECT_EQ(node.GetComponent<Recorder>(), nullptr);
  w.Step();
}

class Thrower : public Component {
 protected:
  void Update() override { throw std::runtime_error("update failed"); }
};

TEST(Lifecycle, ExceptionInOneUpdateIsLoggedWithSourceAndTheNextStillRuns) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  w.CreateWith<Thrower>("bad");
  w.CreateWith<Recorder>("good", trace, "good");
  w.Step();
  EXPECT_THAT(trace, ::testing::Contains("good.Update"));
  const auto errors = w.log().Matching("update failed");
  ASSERT_EQ(errors.size(), 1u);
  // The message names the component's type, its node and the hook that threw.
  EXPECT_NE(errors[0].message.find("Thrower on 'bad' Update"), std::string::npos);
  EXPECT_EQ(errors[0].level, LogLevel::Error);
}

TEST(Lifecycle, FocusReachesActiveEnabledComponents) {
  Trace trace;  // outlives the world, whose teardown still records
  HeadlessWorld w;
  w.CreateWith<Recorder>("a", trace, "a");
  w.CreateWith<Recorder>("b", trace, "b").SetEnabled(false);
  // Drops the hooks of the setup, among them those from disabling b, so the trace holds only the
  // focus change.
  trace.clear();
  w.SetFocus(false);
  EXPECT_THAT(trace, ElementsAre("a.FocusLost"));
}

TEST(Lifecycle, ReparentingKeepsWorldPoseAndRefusesCycles) {
  HeadlessWorld w;
  auto& a = w.CreateNode("a");
  auto& b = w.CreateNode("b");
  a.SetPosition({1, 2, 3});
  a.SetLocalScale({2, 2, 2});
  b.SetPosition({5, 0, 0});
  // With a at (1, 2, 3) and scale 2, b keeps its world position (5, 0, 0) only if its local one
  // becomes (2, -1, -1.5).
  b.SetParent(&a);
  EXPECT_NEAR(glm::distance(b.position(), Vector3(5, 0, 0)), 0.0f, 1e-5);
  EXPECT_EQ(b.Path(), "/a/b");
  EXPECT_EQ(a.Find("b"), &b);
  // b is already a child of a, so this would close a loop; it is refused with one logged error and
  // a stays a root.
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(w.log().Count(LogLevel::Error), 1);
}

TEST(Lifecycle, PersistentSceneSurvivesRemovalOfOthers) {
  HeadlessWorld w;
  auto& kept = w.CreateNode("kept");
  auto& gone = w.CreateNode("gone");
  Ref<Node> keptRef = &kept, goneRef = &gone;
  // Moves the node out of the active scene into the persistent one, so it has to come before
  // RemoveScene, which takes the nodes still in the scene with it.
  w.world().KeepAcrossLoads(kept);
  w.world().RemoveScene(w.world().activeScene());
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(goneRef);
  EXPECT_EQ(kept.scene(), &w.world().persistentScene());
  w.Step();
}

}  // namespace
}  // namespace engine::testing
