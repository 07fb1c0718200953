// The platform-bound components as the build and editor tooling drive them.
#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"
#include "platform/BuildTimeSceneNode.h"
#include "platform/InPlaymodeDisabler.h"
#include "platform/SetActiveOnPlatform.h"
#include "vr/OXR.h"

namespace Roadmoor {
namespace {

using engine::testing::HeadlessWorld;

TEST(SetActiveOnPlatform, BuildKeepsTheNodeForItsPlatformAndVrMode) {
  struct Case {
    Platform targets;
    bool isVR;
    bool vrFlag;
    bool active;
  };
  // The node stays active only if the targets include Android and the VR mark equals the VR flag.
  // The third and fourth cases fail on the mark alone, in both directions; the last two fail on
  // the platform.
  const Case cases[] = {
      {Platform::Any, false, false, true},      {Platform::Android, true, true, true},
      {Platform::Android, true, false, false},  {Platform::Android, false, true, false},
      {Platform::Desktop, false, false, false}, {Platform::None, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.targets));
    HeadlessWorld world;
    auto& component = world.CreateWith<SetActiveOnPlatform>("Bound");
    component.TargetPlatforms = c.targets;
    component.IsVR = c.isVR;
    VR::OXR::enabled = c.vrFlag;
    // Starts from the opposite of the expected state, so a call that does nothing cannot pass.
    component.node().SetActive(!c.active);
    component.ProcessAsset();
    // The flag is static and outlives the world, so it is put back for the tests that follow.
    VR::OXR::enabled = false;
    EXPECT_EQ(component.node().activeSelf(), c.active);
  }
}

// Both components hide their node while the game runs and restore what it was.
template <class T>
void HiddenWhileRunningAndRestored() {
  // The inactive case matters most: a restore that simply activated the node would pass only the
  // other one.
  for (const bool authored : {true, false}) {
    SCOPED_TRACE(authored);
    HeadlessWorld world;
    auto& component = world.CreateWith<T>("Marked");
    component.node().SetActive(authored);
    component.OnExitEditState();
    EXPECT_FALSE(component.node().activeSelf());
    component.OnEnterEditState();
    EXPECT_EQ(component.node().activeSelf(), authored);
  }
}

TEST(SetActiveOnPlatform, EditStateHidesAndRestores) { HiddenWhileRunningAndRestored<SetActiveOnPlatform>(); }
TEST(InPlaymodeDisabler, EditStateHidesAndRestores) {
  HiddenWhileRunningAndRestored<InPlaymodeDisabler>();
  HeadlessWorld world;
  auto& disabler = world.CreateWith<InPlaymodeDisabler>("Marked");
  disabler.OnExitEditState();
  // The state is remembered before the node is hidden, so it still reads true while the node is
  // inactive.
  EXPECT_TRUE(disabler.editModeDefaultActiveState);
}

TEST(BuildTimeSceneNode, BuildDestroysTheNodeAtOnce) {
  HeadlessWorld world;
  auto& node = world.CreateNode("BuildOnly");
  // The reference reads as empty once its node is destroyed, which shows that the children go too.
  engine::Ref<engine::Node> child = &world.CreateNode("Child", &node);
  auto& component = node.AddComponent<Cindervale::BuildTimeSceneNode>();
  EXPECT_EQ(component.TargetPlatforms(), Platform::Any);
  world.CreateNode("Stays");

  component.ProcessAsset();

  // Checked before the world takes a step, so destruction put off to the end of a frame would fail
  // here.
  EXPECT_FALSE(child);
  ASSERT_EQ(world.world().activeScene().rootCount(), 1u);
  EXPECT_EQ(world.world().activeScene().GetRootGameObjects()[0]->name(), "Stays");
  // The world must still be able to run a frame after the removal.
  world.Step();
}

}  // namespace
}  // namespace Roadmoor
