/*
 * Runs small node components in a headless world and checks the node state they leave or the
 * events they raise. The component tests go through one helper that configures the component while
 * its node is inactive, so activation is the moment at which creation behaviour shows. A call to
 * world.Step() then runs a frame, which is when start behaviour shows. The last test needs no
 * frame and only checks that a component is added once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/utility/AutoDisable.h"
#include "framework/utility/AutoDisableOrDestroy.h"
#include "framework/utility/AutoInvokeOnTarget.h"
#include "framework/utility/EngineActionInitializer.h"
#include "framework/utility/SceneNodeExtensions.h"
#include "vr/OXR.h"

namespace {

using engine::testing::HeadlessWorld;
using Tarnwick::Utilities::AutoDisableOrDestroy;

// Adds T to an inactive node, lets configure set its fields as a scene file would, and
// then activates the node, so Awake sees the configured values.
template <class T, class Configure>
T& Configured(HeadlessWorld& world, engine::Node*& node, Configure configure) {
  // The node goes out through the parameter and the component through the return value, because
  // the tests need both.
  node = &world.CreateNode("Object");
  node->SetActive(false);
  T& component = node->AddComponent<T>();
  configure(component);
  node->SetActive(true);
  // A component that destroys its node on activation leaves this reference unusable, so a caller
  // with such a configuration must ignore it.
  return component;
}

TEST(AutoDisable, AtCreationOrInTheFirstFrame) {
  HeadlessWorld world;
  engine::Node* atCreation = nullptr;
  // The empty configure is enough because disabling at creation is on by default; the second half
  // of the test has to switch it off.
  Configured<Tarnwick::Utility::AutoDisable>(world, atCreation, [](auto&) {});
  EXPECT_FALSE(atCreation->activeSelf());

  engine::Node* atStart = nullptr;
  auto& component = Configured<Tarnwick::Utility::AutoDisable>(world, atStart, [](auto& c) {
    c.atCreation = false;
    c.atStart = true;
  });
  EXPECT_TRUE(atStart->activeSelf());
  component.Enable();  // atEnableCall is off
  EXPECT_TRUE(atStart->activeSelf());
  world.Step();
  EXPECT_FALSE(atStart->activeSelf());
}

TEST(AutoDisableOrDestroy, ReactsOnlyToThisBuildsFlags) {
  struct Case {
    const char* name;
    void (*configure)(AutoDisableOrDestroy&);
    // The two active columns have no meaning when destroyed is true, since the loop moves on
    // before it reads them.
    bool activeAfterCreation, activeAfterFrame, destroyed;
  };
  // The first and the last two cases keep buildtargetAlways at its default, so the reaction
  // happens. The middle three clear it, which leaves the outcome to the flags they set: of those,
  // only buildtargetNoConsole matches the build under test.
  const Case cases[] = {
      {"always", [](AutoDisableOrDestroy&) {}, false, false, false},
      {"debug only", [](AutoDisableOrDestroy& c) { c.buildtargetAlways = false; c.buildtargetDebug = true; },
       true, true, false},
      {"cheats, store test, profile",
       [](AutoDisableOrDestroy& c) {
         c.buildtargetAlways = false;
         c.buildtargetCheats = c.buildtargetStoreTest = c.buildtargetProfile = true;
       },
       true, true, false},
      {"no console", [](AutoDisableOrDestroy& c) { c.buildtargetAlways = false; c.buildtargetNoConsole = true; },
       false, false, false},
      {"at start", [](AutoDisableOrDestroy& c) { c.runlevel = AutoDisableOrDestroy::Runlevel::START; },
       true, false, false},
      {"destroy", [](AutoDisableOrDestroy& c) { c.reaction = AutoDisableOrDestroy::Reaction::DESTROY; },
       false, false, true},
  };
  for (const auto& c : cases) {
    HeadlessWorld world;
    engine::Node* node = nullptr;
    Configured<AutoDisableOrDestroy>(world, node, c.configure);
    // The Ref tests false once its node is destroyed, so it is checked before anything is read
    // through the raw pointer.
    const engine::Ref<engine::Node> ref(node);
    EXPECT_EQ(!ref, c.destroyed) << c.name;
    if (c.destroyed) continue;
    EXPECT_EQ(node->activeSelf(), c.activeAfterCreation) << c.name;
    world.Step();
    EXPECT_EQ(node->activeSelf(), c.activeAfterFrame) << c.name;
  }
}

TEST(AutoInvokeOnTarget, RaisesTheVrFlagsEventThenTheBuildPlatforms) {
  for (const bool vr : {true, false}) {
    HeadlessWorld world;
    // The flag has to be set before the component is activated, because the events are raised
    // during activation and no frame is stepped here.
    Roadmoor::VR::OXR::enabled = vr;
    std::vector<std::string> raised;
    engine::Node* node = nullptr;
    Configured<Tarnwick::AutoInvokeOnTarget>(world, node, [&](Tarnwick::AutoInvokeOnTarget& c) {
      c.onVR += engine::Delegate<void()>([&] { raised.push_back("VR"); });
      c.onNotVR += engine::Delegate<void()>([&] { raised.push_back("NotVR"); });
      c.onAndroid += engine::Delegate<void()>([&] { raised.push_back("Android"); });
      c.onStandalone += engine::Delegate<void()>([&] { raised.push_back("Standalone"); });
    });
    // The flag is static and would carry over into later tests, so it is put back before the
    // result is checked.
    Roadmoor::VR::OXR::enabled = false;
    // Exactly one of the two VR events is raised, and it comes before the platform's. The
    // Standalone handler is subscribed too, so its absence shows that this event stays silent
    // here.
    EXPECT_EQ(raised, (std::vector<std::string>{vr ? "VR" : "NotVR", "Android"}));
  }
}

TEST(EngineActionInitializer, RaisesEachLifeEvent) {
  HeadlessWorld world;
  std::vector<std::string> raised;
  engine::Node* node = nullptr;
  Configured<Roadmoor::EngineActionInitializer>(world, node, [&](Roadmoor::EngineActionInitializer& c) {
    c.CreationEvent += engine::Delegate<void()>([&] { raised.push_back("Creation"); });
    c.StartEvent += engine::Delegate<void()>([&] { raised.push_back("Start"); });
    c.EnableEvent += engine::Delegate<void()>([&] { raised.push_back("Enable"); });
    c.DisableEvent += engine::Delegate<void()>([&] { raised.push_back("Disable"); });
    c.DestroyEvent += engine::Delegate<void()>([&] { raised.push_back("Destroy"); });
  });
  world.Step();
  node->SetActive(false);
  node->SetActive(true);
  engine::Object::Destroy(node);
  // Activation raises Creation and Enable, the stepped frame raises Start, switching the node off
  // and on raises Disable and Enable, and destroying the active node raises Disable before
  // Destroy.
  EXPECT_EQ(raised, (std::vector<std::string>{"Creation", "Enable", "Start", "Disable", "Enable", "Disable",
                                              "Destroy"}));
}

TEST(SceneNodeExtensions, AddOrGetComponentAddsOnce) {
  HeadlessWorld world;
  engine::Node& node = world.CreateNode("Object");
  EXPECT_FALSE(HasComponent<Roadmoor::EngineActionInitializer>(node));
  auto& added = AddOrGetComponent<Roadmoor::EngineActionInitializer>(node);
  // Comparing addresses proves that the second call hands back the existing component rather than
  // an equal new one.
  EXPECT_EQ(&AddOrGetComponent<Roadmoor::EngineActionInitializer>(node), &added);
  EXPECT_TRUE(HasComponent<Roadmoor::EngineActionInitializer>(node));
  // The count catches a duplicate that was added but not returned.
  EXPECT_EQ(node.components().size(), 1u);
}

}  // namespace
