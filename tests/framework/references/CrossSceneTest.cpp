/*
 * Checks references and events that are shared through assets instead of direct links between
 * scenes. A Screen registers itself in a slot, other code reads it there as an IScreen, and a
 * handle decides who may end the registration. The event test sends an event through a listener
 * component while event, component and node are switched or destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/HeadlessWorld.h"
#include "framework/references/CrossSceneEventListener.h"
#include "framework/references/CrossSceneObject.h"

namespace Cindervale::Utility {
namespace {

class IScreen {
 public:
  virtual ~IScreen() = default;
  virtual int Id() const = 0;
};

// Being both the registering component and the interface lets the slot hand out the object itself
// as an IScreen.
class Screen : public CrossSceneObject<IScreen>, public IScreen {
 public:
  int Id() const override { return id; }
  int id = 0;
};

using ScreenSlot = CrossSceneReference<IScreen>;

// A screen in its own scene, registered in the slot at Awake.
Screen& MakeScreen(engine::testing::HeadlessWorld& world, const std::shared_ptr<ScreenSlot>& slot, int id) {
  engine::Scene& scene = world.world().CreateScene("Screens" + std::to_string(id));
  engine::Node& node = engine::Node::CreateIn(scene, "Screen");
  // Kept inactive so that id and slot are in place when Awake registers the screen.
  node.SetActive(false);
  auto& screen = node.AddComponent<Screen>();
  screen.id = id;
  screen._crossSceneReference = slot;
  node.SetActive(true);
  return screen;
}

TEST(CrossSceneReference, ARegistrationIsReadAnywhereAndEndsWithTheRegisteringObject) {
  engine::testing::HeadlessWorld world;
  auto slot = std::make_shared<ScreenSlot>();
  slot->SetName("MainMenuScreen");
  int registered = 0, deregistered = 0;
  // The lambdas hold references to the counters, which live as long as the test.
  slot->OnRegistered().AddListener(engine::Delegate<void()>([&] { ++registered; }));
  slot->OnDeregistered().AddListener(engine::Delegate<void()>([&] { ++deregistered; }));

  Screen& first = MakeScreen(world, slot, 1);
  ASSERT_TRUE(slot->IsRegistered());
  EXPECT_EQ(slot->Instance()->Id(), 1);  // read by whoever holds the asset, in any scene

  // A second object is refused, logged, and the first stays.
  Screen& second = MakeScreen(world, slot, 2);
  EXPECT_EQ(slot->Instance()->Id(), 1);
  EXPECT_TRUE(world.log().Contains(
      "CROSS SCENE OBJECT: Failed to register as cross-scene reference: <i>'MainMenuScreen'</i>"));

  // Neither a foreign handle nor none takes it out.
  EXPECT_FALSE(slot->Deregister(std::make_shared<Handle>()));
  // Deregistering needs the handle of the current registration, so a stray caller cannot empty the
  // slot.
  EXPECT_FALSE(slot->Deregister(nullptr));
  EXPECT_TRUE(slot->IsRegistered());

  engine::Object::Destroy(&second);  // held no handle: nothing to take out, nothing logged
  EXPECT_TRUE(slot->IsRegistered());
  engine::Object::Destroy(&first);
  EXPECT_FALSE(slot->IsRegistered());
  EXPECT_EQ(slot->Instance(), nullptr);
  // The refused second screen raised neither event, so both counters stay at one.
  EXPECT_EQ(registered, 1);
  EXPECT_EQ(deregistered, 1);
  // The single error is the refusal of the second screen.
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
}

TEST(CrossSceneReference, AGivenHandleIsTheRegistrationsAndADestroyedObjectReadsAsAbsent) {
  engine::testing::HeadlessWorld world;
  ScreenSlot slot;
  auto& screen = world.CreateWith<Screen>("Screen");  // no slot set: registers nowhere by itself
  const auto handle = std::make_shared<HandleAsset>();
  // A handle passed in is returned as the registration's own, so the caller can end it later.
  EXPECT_EQ(slot.Register(&screen, handle), handle);
  EXPECT_TRUE(slot.CheckHandle(handle));
  // Without an object there is nothing to register, and the missing handle reports that.
  EXPECT_EQ(slot.Register(nullptr, nullptr), nullptr);

  engine::Object::Destroy(&screen);  // never deregistered
  EXPECT_FALSE(slot.IsRegistered());
  // The object is gone but its registration remains until the handle ends it, so this still
  // succeeds.
  EXPECT_TRUE(slot.Deregister(handle));

  slot.Register(&world.CreateWith<Screen>("Again"), nullptr);
  // The screen is still alive, so it is OnEnable that clears the slot, not a destroyed object.
  slot.OnEnable();  // loaded again: empty
  EXPECT_FALSE(slot.IsRegistered());
}

TEST(CrossSceneEvent, ListenersForwardWhileActiveAndEnabled) {
  engine::testing::HeadlessWorld world;
  auto event = std::make_shared<CrossSceneEvent>();
  engine::Node& node = world.CreateNode("Listener");
  node.SetActive(false);
  auto& listener = node.AddComponent<CrossSceneEventListener>();
  // Set before the node is activated, so that the listener finds its event when it starts.
  listener._events = {event};
  int raised = 0;
  listener._onEvent.AddListener(engine::Delegate<void()>([&] { ++raised; }));
  node.SetActive(true);

  event->Invoke();
  EXPECT_EQ(raised, 1);
  // The event has a switch of its own: while it is off, Invoke reaches no listener even though the
  // listener is enabled.
  event->SetIsActive(false);
  event->Invoke();
  EXPECT_EQ(raised, 1);
  event->SetIsActive(true);

  listener.SetEnabled(false);
  event->Invoke();
  EXPECT_EQ(raised, 1);
  listener.SetEnabled(true);  // still listening: it never stopped
  event->Invoke();
  EXPECT_EQ(raised, 2);

  // Destroying the component must end the forwarding, though the event itself lives on.
  engine::Object::Destroy(&listener);
  event->Invoke();
  EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace Cindervale::Utility
