/*
 * Checks small scene behaviours by wiring each one up in a headless world, firing what it reacts
 * to (creation, a frame, a direct call, an event or a scene write) and reading the state left on
 * nodes and components. Many of the wired lists carry a null entry, which the behaviour must pass
 * over while still handling its neighbours. Behaviours that look up components or methods by name,
 * or that are written to a scene, need their types registered by reflection first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Reflection.h"
#include "engine/data/SceneFile.h"
#include "engine/data/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Image.h"
#include "framework/events/GameEventSystem.h"
#include "interaction/InteractionTypes.h"
#include "interaction/behaviours/ApplyOnlySceneNode.h"
#include "interaction/behaviours/ChangeMaterial.h"
#include "interaction/behaviours/EnableObjects.h"
#include "interaction/behaviours/EnableOneChild.h"
#include "interaction/behaviours/EnforceDisabledComponents.h"
#include "interaction/behaviours/IgnoreCollider.h"
#include "interaction/behaviours/MassComponentTrigger.h"
#include "interaction/behaviours/OptionalVisualToggle.h"
#include "interaction/behaviours/SetParentAtCreation.h"
#include "interaction/behaviours/ToggleSceneNodes.h"
#include "tests/interaction/RideRoot.h"

namespace Roadmoor {
namespace {

using testing::Spawn;

class SceneBehavioursTest : public ::testing::Test {
 protected:
  // Looks at each node's own flag, not at its parents', and keeps the order of the input, so
  // results can be compared as plain lists.
  std::vector<std::string> Active(const std::vector<engine::Node*>& nodes) const {
    std::vector<std::string> names;
    for (const engine::Node* n : nodes)
      if (n->activeSelf()) names.push_back(n->name());
    return names;
  }

  engine::testing::HeadlessWorld world;
};

TEST_F(SceneBehavioursTest, EnableOneChildCyclesThroughItsListFromTheStartIndex) {
  // With three jars the valid indices are 0 to 2. Both 5 and -1 lie outside and must also end on
  // the last jar, so one expectation serves all three.
  for (const int startIndex : {2, 5, -1}) {
    SCOPED_TRACE(startIndex);
    engine::Node& shelf = world.CreateNode("Shelf");
    std::vector<engine::Node*> jars;
    for (const char* name : {"Jar1", "Jar2", "Jar3"}) jars.push_back(&world.CreateNode(name, &shelf));
    auto& one = shelf.AddComponent<EnableOneChild>();
    one.orderOfEnabling = {jars[0], jars[1], jars[2]};
    one.startIndex = startIndex;
    one.enableOnStart = true;
    // enableOnStart takes effect in the first frame, not when the component is added.
    world.Step();
    EXPECT_EQ(Active(jars), std::vector<std::string>{"Jar3"});
    // The step after the last entry wraps round to the first.
    one.Enable();
    EXPECT_EQ(Active(jars), std::vector<std::string>{"Jar1"});
    engine::Object::Destroy(&shelf);
  }
}

TEST_F(SceneBehavioursTest, EnableOneChildPicksARandomChildWithoutAList) {
  engine::Node& shelf = world.CreateNode("Shelf");
  std::vector<engine::Node*> jars;
  for (const char* name : {"Jar1", "Jar2", "Jar3"}) jars.push_back(&world.CreateNode(name, &shelf));
  auto& one = shelf.AddComponent<EnableOneChild>();
  world.Step();
  EXPECT_EQ(Active(jars).size(), 3u) << "nothing switched without enableOnStart";
  // The pick is random, so only the number of active jars can be checked; repeating it shows that
  // the previous pick is switched off again.
  for (int i = 0; i < 5; ++i) {
    one.Enable();
    EXPECT_EQ(Active(jars).size(), 1u);
  }
  // With neither a list nor children there is nothing to pick, and the call must still return
  // normally.
  world.CreateWith<EnableOneChild>("Empty").Enable();
}

TEST_F(SceneBehavioursTest, EnableObjectsSwitchesItsListWithItsOwnLife) {
  engine::Node& lamp = world.CreateNode("Lamp");
  // The fields are set in the callback because the enable reaction has already happened when Spawn
  // returns, as the next expectation relies on.
  auto& both = Spawn<EnableObjects>(world, "Both", [&](EnableObjects& e) {
    e.objectReferences = {&lamp, nullptr};
    e.enableWhenEnabled = true;
    e.disableWhenEnabled = true;
  });
  EXPECT_FALSE(lamp.activeSelf()) << "both flags of one moment end with the second";

  // The flag is read at the moment of disabling, so setting it after creation still counts.
  both.enableWhenDisabled = true;
  both.SetEnabled(false);
  EXPECT_TRUE(lamp.activeSelf());

  auto& hidden = Spawn<EnableObjects>(world, "Hidden", [](EnableObjects& e) { e.disableAtCreation = true; });
  EXPECT_FALSE(hidden.node().activeSelf());
}

// A component the trigger calls by its registered method name.
class Crow : public engine::Component {
 public:
  int flown = 0;
  void FlyAway() { ++flown; }
};
// Has no registered methods, which makes it a target no method name can match; it also serves as a
// plain component to enable and disable.
class Fence : public engine::Component {};

class MassComponentTriggerTest : public SceneBehavioursTest {
 protected:
  // The trigger finds its method by name, so Crow must be registered before any trigger runs. Both
  // crows already exist here, since member initialisers run before the constructor body, and one
  // is put to sleep to test the search on inactive nodes.
  MassComponentTriggerTest() {
    engine::Reflect<Crow>("Roadmoor.Tests.Crow").Method("FlyAway", &Crow::FlyAway);
    engine::Reflect<Fence>("Roadmoor.Tests.Fence");
    sleeping.node().SetActive(false);
  }
  MassComponentTrigger& Trigger(engine::Component* target, const std::string& method) {
    return Spawn<MassComponentTrigger>(world, "Trigger", [&](MassComponentTrigger& t) {
      t.targetScript = target;
      t.methodName = method;
    });
  }
  // Sends the event the triggers listen for; it is delivered before the call returns, so counts
  // can be read straight after.
  static void LoopEnds() { GameEventSystem::SendImmediateEvent("OnLoopEnd"); }

  Crow& perched = world.CreateWith<Crow>("Perched");
  Crow& sleeping = world.CreateWith<Crow>("Sleeping");
};

TEST_F(MassComponentTriggerTest, TheLoopEndCallsTheMethodOnEveryFoundOrOnlyTheListedComponent) {
  // The target supplies the type to search for, not the only object to call: the sleeping crow is
  // reached through it too.
  auto& trigger = Trigger(&perched, "FlyAway");
  LoopEnds();
  EXPECT_EQ(perched.flown, 0) << "before its first frame the search found nothing";
  world.Step();
  LoopEnds();
  EXPECT_EQ(perched.flown, 1);
  EXPECT_EQ(sleeping.flown, 1) << "inactive ones are found too";

  trigger.onlySpecific = true;
  // Now only the list counts, so perched stays at 1 although it is still the target.
  trigger.specificScripts = {&sleeping, nullptr};
  LoopEnds();
  EXPECT_EQ(perched.flown, 1);
  EXPECT_EQ(sleeping.flown, 2);

  trigger.SetEnabled(false);
  LoopEnds();
  EXPECT_EQ(sleeping.flown, 2) << "it listens only while enabled";
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(MassComponentTriggerTest, AMethodNameThatNamesNothingIsLoggedOnceAndATriggerWithoutTargetSwitchesOff) {
  Fence& fence = world.CreateWith<Fence>("Fence");
  // No Crow method has this name. onlySpecific stays unset, so the search by type is what finds
  // the crows.
  auto& wrong = Trigger(&perched, "Caw");
  wrong.specificScripts = {&fence, &perched};
  auto& idle = Trigger(nullptr, "FlyAway");
  world.Step();
  LoopEnds();
  // The count covers both triggers together; it does not grow with the number of crows found.
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(world.log().Contains("Trigger: methodName 'Caw'"));
  EXPECT_FALSE(idle.enabled());
  EXPECT_EQ(perched.flown, 0);
}

// What a live node's copy and a written scene file take of an enforcer.
TEST_F(SceneBehavioursTest, EnforcedComponentsAreDisabledWheneverTheNodeIsWrittenUntilTheEnforcingStops) {
  // The scene writer works on registered types, so these registrations must come before the first
  // copy or write.
  engine::Reflect<Fence>("Roadmoor.Tests.Fence");
  RegisterInteractionTypes();
  engine::Node& input = world.CreateNode("Input");
  auto& manager = input.AddComponent<Fence>();
  auto& enforcer = input.AddComponent<EnforceDisabledComponents>();
  enforcer.behaviours = {&manager, nullptr};

  // Copying writes the source node first, and the enforcer acts on that write, so the live
  // component ends up disabled as well as the copy.
  engine::Node* copy = engine::SceneManager::Instantiate(input);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(manager.enabled());
  EXPECT_FALSE(copy->GetComponent<Fence>()->enabled()) << "disabled before it was written";

  // Switched back on to show that the enforcing happens again at the next write and not just once.
  manager.SetEnabled(true);
  engine::Node* root = &input;
  const engine::Json file = engine::SceneWriter().Write(std::span<engine::Node* const>(&root, 1));
  // Component 0 is the Fence, because it was added before the enforcer.
  EXPECT_FALSE(file["nodes"][0]["components"][0]["enabled"].get<bool>());

  enforcer.StopDisabling();
  manager.SetEnabled(true);
  const engine::Json after = engine::SceneWriter().Write(std::span<engine::Node* const>(&root, 1));
  EXPECT_TRUE(after["nodes"][0]["components"][0]["enabled"].get<bool>());
  // With the enforcing stopped, a copy neither changes the source nor loses its enabled state.
  copy = engine::SceneManager::Instantiate(input);
  EXPECT_TRUE(manager.enabled());
  EXPECT_TRUE(copy->GetComponent<Fence>()->enabled());
}

TEST_F(SceneBehavioursTest, CreationBehavioursHideReparentAndIgnoreCollisions) {
  auto& editorOnly = world.CreateWith<ApplyOnlySceneNode>("EditorGizmo");
  EXPECT_FALSE(editorOnly.node().activeSelf());

  engine::Node& car = world.CreateNode("Car");
  car.SetPosition({10, 0, 0});
  // Without the reset the mirror keeps its world position (12, 1, 0) under the new parent; with
  // it, the mirror lands on the parent's own position (10, 0, 0).
  for (const bool reset : {false, true}) {
    auto& mirror = Spawn<SetParentAtCreation>(world, "Mirror", [&](SetParentAtCreation& s) {
      s.node().SetPosition({12, 1, 0});
      s.parentTransform = &car;
      s.resetPosRotAfterReparenting = reset;
    });
    EXPECT_EQ(mirror.node().parent(), &car);
    EXPECT_EQ(mirror.node().position(), reset ? engine::Vector3(10, 0, 0) : engine::Vector3(12, 1, 0));
  }

  auto& door = world.CreateWith<engine::Collider>("Door");
  auto& frame = world.CreateWith<engine::Collider>("Frame");
  // This node has no collider of its own, so there is no pair to ignore; creating it must simply
  // do nothing harmful.
  Spawn<IgnoreCollider>(world, "Loose", [&](IgnoreCollider& i) { i.TargetColliders = {&door, nullptr}; });
  auto& hinge = Spawn<IgnoreCollider>(world, "Hinge2", [&](IgnoreCollider& i) {
    i.node().AddComponent<engine::Collider>();
    i.TargetColliders = {&door, &frame};
  });
  // The two checks pass the pair in opposite orders, as ignoring must hold whichever collider is
  // named first.
  EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*hinge.GetComponent<engine::Collider>(), door));
  EXPECT_TRUE(engine::Physics::GetIgnoreCollision(frame, *hinge.GetComponent<engine::Collider>()));
}

TEST_F(SceneBehavioursTest, EditorWiredCallsSwapMaterialsToggleNodesAndShowTheOffImage) {
  auto& dashboard = world.CreateWith<engine::MeshRenderer>("Dashboard");
  auto night = std::make_shared<engine::Material>();
  auto& swap = world.CreateWith<ChangeMaterial>("NightMode");
  // The null renderer comes first, so the dashboard receives its two materials only if the loop
  // carries on after logging the error.
  swap.swapingObjects = {{nullptr, {night}}, {&dashboard, {night, night}}};
  swap.ChanageMaterial();
  EXPECT_EQ(dashboard.sharedMaterials.size(), 2u);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(world.log().Contains("swapingObject renderer is null, avoided MissingReferenceException."));

  engine::Node& wiper = world.CreateNode("Wiper");
  engine::Node& small = world.CreateNode("SmallScreenWiper");
  small.SetActive(false);
  auto& selector = world.CreateWith<DebugSelectByPhysicalScreenSize>("Selector");
  // The selector adds its chosen node to those the toggle flips. Each node flips from its own
  // state: the wiper goes off while the small one comes on.
  selector.selectedSceneNode = &small;
  auto& toggle = world.CreateWith<ToggleSceneNodes>("Toggle");
  toggle.sceneNodesToToggle = {&wiper, nullptr};
  toggle.getSceneNodesToToggleFrom = {&selector, nullptr};
  toggle.Toggle();
  EXPECT_FALSE(wiper.activeSelf());
  EXPECT_TRUE(small.activeSelf());

  auto& off = world.CreateWith<engine::Image>("OffIcon");
  auto& visual = world.CreateWith<OptionalVisualToggle>("Subtitles");
  visual.ToggleOffImage = &off;
  visual.OnToggleChanged(true);
  // The image stands for the off state, so its visibility is the opposite of the toggle's value.
  EXPECT_FALSE(off.enabled());
  visual.OnToggleChanged(false);
  EXPECT_TRUE(off.enabled());
}

}  // namespace
}  // namespace Roadmoor
