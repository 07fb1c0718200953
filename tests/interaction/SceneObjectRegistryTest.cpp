/*
 * Pins down which object a name finds, when objects enter and leave the registry, and what becomes
 * of handles and lists while the scene changes. Types built on RegisteredAssetBase register and
 * leave through their own lifecycle as nodes are activated, disabled or destroyed, whereas
 * ManualAsset goes in only by an explicit call. The registry and its callback maps are static, so
 * a test that sets callbacks has to clear them itself. The last two tests do without the fixture,
 * to cover a registry that is not yet, or no longer, installed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RideRoot.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredAnimateable.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/RegisteredTransform.h"
#include "interaction/SceneObjectRegistry.h"

namespace Roadmoor {
namespace {

using testing::RideRoot;
using testing::Spawn;

// Registers itself only when told, as the car controllers do.
class ManualAsset : public engine::Component {};

// Stored under a name of its own, as a spline marker is.
class NamedMarker : public RegisteredAssetBase<NamedMarker>, public IRegisteredObject {
 public:
  [[nodiscard]] std::string RegisteredObjectName() const override { return "Junction"; }
};

// A class derived from a registered class, as every puzzle is.
class SpecialTransform : public RegisteredTransform {};

// Records its registration hook.
class Probe : public RegisteredAssetBase<Probe> {
 public:
  // Counted so that tests can tell the hook ran exactly once, even where registration itself
  // failed.
  void OnRegister() override { ++registered; }
  int registered = 0;
};

// Gives name#id strings, so that order can be checked and objects sharing a name told apart. A
// destroyed entry becomes "dead" instead of being dereferenced. The list must not be null, as it
// is after a failed TryGetAssets.
std::vector<std::string> Names(const AssetList<RegisteredTransform>& list) {
  std::vector<std::string> names;
  for (const auto& t : *list)
    names.push_back(t ? t->node().name() + "#" + std::to_string(t->GetInstanceID()) : "dead");
  return names;
}

class RegistryTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessWorld world;
  RideRoot root{world};
};

TEST_F(RegistryTest, TheFirstOfASharedNameWinsUntilItLeaves) {
  auto& first = Spawn<RegisteredTransform>(world, "Seat");
  auto& second = Spawn<RegisteredTransform>(world, "Seat");
  EXPECT_EQ(SceneObjectRegistry::FindAsset<RegisteredTransform>("Seat").Get(), &first);
  EXPECT_EQ(SceneObjectRegistry::FindAssets<RegisteredTransform>("Seat")->size(), 2u);

  // Destroying the node deregisters its component at once, without a step, and the next object of
  // that name moves up to first place.
  engine::Object::Destroy(&first.node());
  EXPECT_EQ(SceneObjectRegistry::FindAsset<RegisteredTransform>("Seat").Get(), &second);

  engine::Object::Destroy(&second.node());
  AssetList<RegisteredTransform> list;
  // When the last holder of a name leaves, the lookup fails with a null list, not an empty one.
  EXPECT_FALSE(SceneObjectRegistry::TryGetAssets<RegisteredTransform>("Seat", list));
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(SceneObjectRegistry::GetRegisteredAssetsCount<RegisteredTransform>(), 0);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(RegistryTest, ADestroyedObjectStillRegisteredIsFoundAsADeadHandleAndTryGetAssetIsFalse) {
  auto& asset = world.CreateWith<ManualAsset>("Car");
  SceneObjectRegistry::RegisterAsset(asset);
  // ManualAsset has no hook that deregisters it, so its entry outlives it. The handle reads as
  // false yet still equals one made from the object, and the type's list still counts it, so
  // callers have to test each entry.
  engine::Object::Destroy(&asset.node());

  const engine::Ref<ManualAsset> found = SceneObjectRegistry::FindAsset<ManualAsset>("Car");
  EXPECT_FALSE(found);
  EXPECT_TRUE(found == engine::Ref<ManualAsset>(&asset));  // the same object, not a null
  engine::Ref<ManualAsset> out;
  EXPECT_FALSE(SceneObjectRegistry::TryGetAsset<ManualAsset>("Car", out));
  EXPECT_EQ(SceneObjectRegistry::GetEnumerableAssets<ManualAsset>()->size(), 1u);
  world.Step();  // its memory goes; the registry's handle must still read as absent
  EXPECT_FALSE(SceneObjectRegistry::FindAsset<ManualAsset>("Car"));
}

TEST_F(RegistryTest, RegisteringTwiceKeepsOneEntryButRunsTheCallbackAndPauseRegistrationAgain) {
  int calls = 0;
  // Set before Spawn, so that the wrapper's own registration is call one and the explicit
  // RegisterAsset is call two.
  SceneObjectRegistry::onRegisteredAssetOfType[typeid(RegisteredAnimateable)] =
      SceneObjectRegistry::TypeCallback([&](engine::Object&) { ++calls; });
  auto& fan = Spawn<RegisteredAnimateable>(world, "Fan");
  SceneObjectRegistry::RegisterAsset(fan);

  EXPECT_EQ(calls, 2);
  EXPECT_EQ(SceneObjectRegistry::FindAssets<RegisteredAnimateable>("Fan")->size(), 1u);
  EXPECT_EQ(SceneObjectRegistry::GetRegisteredAssetsCount<RegisteredAnimateable>(), 1);
  // The fake manager ignores a pausable it already holds, so the size stays 1 however often
  // registration reaches it.
  EXPECT_EQ(root.pauseManager.all.size(), 1u);
  // The map is static and the callback captures calls by reference, so it has to be emptied before
  // calls goes out of scope.
  SceneObjectRegistry::onRegisteredAssetOfType.clear();
}

TEST_F(RegistryTest, CallbacksRunForTheirOwnTypeOnRegisterAndDeregister) {
  std::vector<std::string> seen;
  SceneObjectRegistry::onRegisteredAssetOfType[typeid(RegisteredTransform)] =
      SceneObjectRegistry::TypeCallback(
          [&](engine::Object& o) { seen.push_back("+" + static_cast<engine::Component&>(o).node().name()); });
  SceneObjectRegistry::onDeregisteredAssetOfType[typeid(RegisteredTransform)] =
      SceneObjectRegistry::TypeCallback(
          [&](engine::Object& o) { seen.push_back("-" + static_cast<engine::Component&>(o).node().name()); });
  auto& anchor = Spawn<RegisteredTransform>(world, "Anchor");
  Spawn<RegisteredActivateable>(world, "Lamp");
  engine::Object::Destroy(&anchor);
  EXPECT_EQ(seen, (std::vector<std::string>{"+Anchor", "-Anchor"}));
  SceneObjectRegistry::onRegisteredAssetOfType.clear();
  SceneObjectRegistry::onDeregisteredAssetOfType.clear();
}

TEST_F(RegistryTest, AnEnableDisableObjectLeavesWhenDisabledAndReentersAtTheEnd) {
  auto setup = [](RegisteredTransform& t) { t.registrationLifetime = RegisterScope::ENABLE_DISABLE; };
  auto& a = Spawn<RegisteredTransform>(world, "A", setup);
  Spawn<RegisteredTransform>(world, "B", setup);
  a.node().SetActive(false);
  EXPECT_FALSE(SceneObjectRegistry::FindAsset<RegisteredTransform>("A"));
  EXPECT_EQ(SceneObjectRegistry::GetRegisteredAssetsCount<RegisteredTransform>(), 1);

  // With the component disabled, activating the node is not enough to register it. Both have to be
  // on.
  a.SetEnabled(false);
  a.node().SetActive(true);
  EXPECT_FALSE(SceneObjectRegistry::FindAsset<RegisteredTransform>("A"));
  a.SetEnabled(true);
  EXPECT_EQ(SceneObjectRegistry::FindAsset<RegisteredTransform>("A").Get(), &a);
  // A left and came back, so the order is B, A although A was spawned first. Only the start of
  // each string is compared because the instance id after it is not known here.
  auto names = Names(SceneObjectRegistry::GetEnumerableAssets<RegisteredTransform>());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_TRUE(names[0].starts_with("B#"));
  EXPECT_TRUE(names[1].starts_with("A#"));

  engine::Object::Destroy(&a.node());  // leaves through its OnDisable
  EXPECT_EQ(SceneObjectRegistry::GetRegisteredAssetsCount<RegisteredTransform>(), 1);
}

TEST_F(RegistryTest, AStartDestroyObjectRegistersInItsFirstFrame) {
  auto& late = Spawn<RegisteredTransform>(
      world, "Late", [](auto& t) { t.registrationLifetime = RegisterScope::START_DESTROY; });
  // Spawn has already activated the node, but START_DESTROY waits for the first step, so a lookup
  // made before then misses the object.
  EXPECT_FALSE(SceneObjectRegistry::FindAsset<RegisteredTransform>("Late"));
  world.Step();
  EXPECT_EQ(SceneObjectRegistry::FindAsset<RegisteredTransform>("Late").Get(), &late);
}

TEST_F(RegistryTest, ObjectsAreKeyedByTheirOwnNameAndStoredUnderTheRegisteredBase) {
  Spawn<NamedMarker>(world, "Marker (3)");
  auto& special = Spawn<SpecialTransform>(world, "Hook");
  EXPECT_TRUE(SceneObjectRegistry::FindAsset<NamedMarker>("Junction"));
  EXPECT_FALSE(SceneObjectRegistry::FindAsset<NamedMarker>("Marker (3)"));
  // SpecialTransform inherits its registration from RegisteredTransform and is stored under that
  // type. A lookup by its own class finds nothing.
  EXPECT_EQ(SceneObjectRegistry::FindAsset<RegisteredTransform>("Hook").Get(), &special);
  EXPECT_FALSE(SceneObjectRegistry::FindAsset<SpecialTransform>("Hook"));
}

TEST_F(RegistryTest, DeregisteringAnUnknownObjectLogsItsKey) {
  auto& stray = world.CreateWith<ManualAsset>("Stray");
  SceneObjectRegistry::DeregisterAsset(stray);
  EXPECT_EQ(world.log().Matching("Asset Stray isn't registered and can't be deregistered!").size(), 1u);
}

TEST_F(RegistryTest, ListsHandedOutStayAsTheyWereWhileTheCallerChangesTheRegistry) {
  for (int i = 0; i < 3; ++i) Spawn<RegisteredTransform>(world, "Post");
  // Both lists are snapshots of three handles. Each pass adds one post and destroys the one
  // visited, so the loop ends after three and the registry holds 3 + 3 - 3 = 3.
  const auto all = SceneObjectRegistry::GetEnumerableAssets<RegisteredTransform>();
  const auto posts = SceneObjectRegistry::FindAssets<RegisteredTransform>("Post");
  int visited = 0;
  for (const auto& post : *all) {
    ++visited;
    Spawn<RegisteredTransform>(world, "Post");
    if (post) engine::Object::Destroy(&post->node());
  }
  EXPECT_EQ(visited, 3);
  EXPECT_EQ(posts->size(), 3u);
  EXPECT_EQ(SceneObjectRegistry::GetRegisteredAssetsCount<RegisteredTransform>(), 3);
  EXPECT_EQ(SceneObjectRegistry::FindAssets<RegisteredTransform>("Post")->size(), 3u);
}

TEST_F(RegistryTest, TheNaturalLoopOverAListJustLookedUpWalksItAsItWas) {
  std::vector<RegisteredTransform*> posts;
  for (int i = 0; i < 3; ++i) posts.push_back(&Spawn<RegisteredTransform>(world, "Post"));
  // Each pass registers two and destroys the one it visits.
  const auto walk = [&](auto&& visit) {
    std::vector<RegisteredTransform*> visited;
    visit([&](const engine::Ref<RegisteredTransform>& post) {
      // The pointer is noted before its object is destroyed. Afterwards only the address is
      // compared, so it is not dereferenced again.
      visited.push_back(post.Get());
      Spawn<RegisteredTransform>(world, "Post");
      Spawn<RegisteredTransform>(world, "Post");
      if (post) engine::Object::Destroy(&post->node());
    });
    return visited;
  };
  EXPECT_EQ(walk([](auto&& body) {
              for (const auto& post : *GameManager::GetEnumerableAssets<RegisteredTransform>()) body(post);
            }),
            posts);
  // The first walk leaves 3 + 6 - 3 = 6 posts, which become the expected order for the walk by
  // name.
  posts.clear();
  for (const auto& post : *GameManager::FindAssets<RegisteredTransform>("Post")) posts.push_back(post.Get());
  EXPECT_EQ(walk([](auto&& body) {
              for (const auto& post : *GameManager::FindAssets<RegisteredTransform>("Post")) body(post);
            }),
            posts);
  // The second walk makes six visits, adding twelve and destroying six: 6 + 12 - 6 = 12.
  EXPECT_EQ(GameManager::GetRegisteredAssetsCount<RegisteredTransform>(), 12);
}

TEST_F(RegistryTest, TheIntegrityCheckSeesEveryLoadedSceneAndInactiveNodesWithoutTouchingTheLiveRegistry) {
  engine::Node& hidden = world.CreateNode("Hidden");
  hidden.SetActive(false);
  // Under an inactive parent the component does not register itself, and neither does the one on
  // the inactive Crate. Only the integrity check finds these two.
  world.CreateNode("Cabinet", &hidden).AddComponent<RegisteredTransform>();
  engine::Scene& other = world.world().CreateScene("Ride2_Props");
  engine::Node& crate = engine::Node::CreateIn(other, "Crate");
  crate.SetActive(false);
  crate.AddComponent<RegisteredActivateable>();
  Spawn<RegisteredTransform>(world, "Cabinet");

  // Run twice to show that a repeat does not count objects again. Passing true looks in the
  // integrity registry, which holds both Cabinets, and false in the live one, which holds only the
  // spawned one.
  SceneObjectRegistry::IntegrityCheckRegistration();
  SceneObjectRegistry::IntegrityCheckRegistration();
  EXPECT_EQ(SceneObjectRegistry::FindAssets<RegisteredTransform>("Cabinet", true)->size(), 2u);
  EXPECT_TRUE(SceneObjectRegistry::FindAsset<RegisteredActivateable>("Crate", true));
  EXPECT_FALSE(SceneObjectRegistry::FindAsset<RegisteredActivateable>("Crate", false));
  EXPECT_EQ(SceneObjectRegistry::FindAssets<RegisteredTransform>("Cabinet", false)->size(), 1u);
  EXPECT_TRUE(hidden.GetChild(0)->activeSelf());
}

TEST_F(RegistryTest, FindInteractableLogsAMissingOrDestroyedOne) {
  auto& window = Spawn<RegisteredInteractable>(world, "Window");
  EXPECT_EQ(SceneObjectRegistry::FindInteractable("Window").Get(), &window);
  // A missing interactable gives an empty handle besides the log line, so the caller still has to
  // test the result.
  EXPECT_FALSE(SceneObjectRegistry::FindInteractable("Mirror"));
  EXPECT_TRUE(world.log().Contains("Interactable Mirror not found!"));
}

TEST_F(RegistryTest, PausableObjectsJoinThePauseManagerWhileRegistered) {
  auto& fan = Spawn<RegisteredAnimateable>(world, "Fan");
  Spawn<RegisteredTransform>(world, "Anchor");
  ASSERT_EQ(root.pauseManager.all, (std::vector<IPausable*>{&fan}));
  root.pauseManager.EnterPause();
  // The fan is destroyed in mid-pause. If it stayed in the list, the next ExitPause would call
  // OnResume on a destroyed object.
  engine::Object::Destroy(&fan.node());
  EXPECT_TRUE(root.pauseManager.all.empty());
}

TEST_F(RegistryTest, SetInactiveAfterRegistrationHidesTheNodeOnceRegistered) {
  auto& probe = Spawn<Probe>(world, "Probe", [](Probe& p) { p.setInactiveAfterRegistration = true; });
  // Hiding the node does not deregister the probe under its default lifetime, unlike
  // ENABLE_DISABLE, so the lookup below still succeeds.
  EXPECT_FALSE(probe.node().activeSelf());
  EXPECT_EQ(probe.registered, 1);
  EXPECT_TRUE(SceneObjectRegistry::FindAsset<Probe>("Probe"));
}

TEST(RegistryWithoutRideRoot, RegisteringLogsAndStillDeactivatesAndRunsOnRegister) {
  // Without a RideRoot no registry is installed when Spawn activates the probe. The failure is
  // only logged, and the steps after registration still run.
  engine::testing::HeadlessWorld world;
  auto& probe = Spawn<Probe>(world, "Radio", [](Probe& p) { p.setInactiveAfterRegistration = true; });
  EXPECT_TRUE(world.log().Contains(
      "[RegisteredAssetBase] FAILED to register Roadmoor.(anonymous namespace).Probe named Radio | "
      "setInactiveAfterRegistration: True. No GameManage is instantiated yet!"));
  EXPECT_FALSE(probe.node().activeSelf());
  EXPECT_EQ(probe.registered, 1);
  EXPECT_FALSE(SceneObjectRegistry::FindAsset<Probe>("Radio"));

  // Cleared so that the entries checked below can come only from the destroy, which has to stay
  // silent without a registry.
  world.log().Clear();
  engine::Object::Destroy(&probe.node());
  EXPECT_TRUE(world.log().entries.empty());
}

TEST(RegistryWithoutRideRoot, TheRideRootGoingFirstLetsItsObjectsLeaveSilently) {
  engine::testing::HeadlessWorld world;
  auto root = std::make_unique<RideRoot>(world);
  auto& seat = Spawn<RegisteredTransform>(world, "Seat");
  // This takes the registries away while the seat is still registered. The seat's own leaving then
  // finds none installed and logs nothing.
  engine::Object::Destroy(&root->node);
  engine::Object::Destroy(&seat.node());
  EXPECT_TRUE(world.log().entries.empty());
  EXPECT_FALSE(SceneObjectRegistry::IsInstalled());
}

}  // namespace
}  // namespace Roadmoor
