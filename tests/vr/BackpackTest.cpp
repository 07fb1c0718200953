/*
 * Tests the VR backpack: its sockets open and close for hovering hands, items are stored in the
 * first free socket, and dropped items come back. Hands reach the backpack through trigger calls,
 * while items reach it through a collector that asks the backpack for its sockets, or by way of
 * the big socket. An item's position reseter remembers whether the item was ever stored, and that
 * decides if it returns to its start or to the backpack. Time is advanced by stepping the world,
 * so the checks sit just before and after the moments when states change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/xr/hands/Grabbable.h"
#include "engine/xr/hands/HandGrabber.h"
#include "engine/xr/hands/PlayerController.h"
#include "engine/xr/hands/Socket.h"
#include "engine/xr/hands/SocketFilter.h"
#include "vr/BackpackInteractable.h"
#include "vr/OXRInteractionContext.h"
#include "vr/OXR_Rig.h"
#include "vr/VR_BackpackInventory.h"
#include "vr/VR_HandInventoryHover.h"
#include "vr/VR_ItemPositionReseter.h"
#include "vr/VR_StoredItemUpdater.h"
#include "vr/VR_TossedItemCollector.h"

namespace Roadmoor::VR {
namespace {

using engine::Vector3;
using engine::xr::hands::Grabbable;
using engine::xr::hands::HandGrabber;
using engine::xr::hands::ItemKind;
using engine::xr::hands::Socket;
using engine::xr::hands::SocketFilter;
using State = VR_BaseBackpack::InventoryState;

// A backpack of three item sockets under "Slots" (its first child, also the scaler, at
// scale 2), a big socket with one child, a collector, a trigger of 1 m around the origin,
// and hands with hover colliders made 10 m away.
class BackpackTest : public ::testing::Test {
 protected:
  BackpackTest() {
    engine::Node& slots = world.CreateNode("Slots", &root);
    slots.SetLocalScale(Vector3{2.0f});
    for (int i = 0; i < 3; ++i) {
      auto& socket = world.CreateNode("Socket" + std::to_string(i), &slots).AddComponent<Socket>();
      // The updater marks an item's reseter as stored when its socket takes the item, which
      // ItemReturnTest relies on.
      socket.node().AddComponent<VR_StoredItemUpdater>();
      sockets.push_back(&socket);
    }
    engine::Node& big = world.CreateNode("BigSlot", &root);
    big.SetLocalScale(Vector3{3.0f});
    bigChild = &world.CreateNode("Glow", &big);
    bigSlot = &big.AddComponent<Socket>();
    collector = &world.CreateWith<VR_TossedItemCollector>("Collector");
    root.AddComponent<engine::BoxCollider>().isTrigger = true;
    // The lambda fills the references before the backpack wakes. The scales of 2 and 3 must also
    // be set by then, since hiding the sockets overwrites them and opening has to restore them.
    backpack = &engine::testing::AddBeforeWaking<VR_BackpackInventory>(root, [&](VR_BackpackInventory& b) {
      b.bigSlot = bigSlot;
      b.inventoryScaler = &slots;
      b.itemCollector = collector;
    });
    // The two refer to each other: the backpack got the collector above, and the collector needs
    // the backpack to find a free socket.
    collector->backpackInventory = backpack;
    world.Step();
  }

  struct Hand {
    HandGrabber* grabber;
    engine::Collider* collider;
  };
  // The hover collider sits on a child of the grabber, so it moves with the hand. At 10 m it is
  // outside the trigger, which leaves tests free to call the trigger methods themselves.
  Hand MakeHand(const std::string& name) {
    auto& grabber = world.CreateWith<HandGrabber>(name);
    grabber.node().SetLocalPosition(Vector3{10.0f, 0.0f, 0.0f});
    engine::Node& hover = world.CreateNode(name + "Hover", &grabber.node());
    hover.AddComponent<VR_HandInventoryHover>().handGrabber = &grabber;
    return {&grabber, &hover.AddComponent<engine::SphereCollider>()};
  }
  Grabbable& Item(const std::string& name, ItemKind kind, const Vector3& at = Vector3{0.0f}) {
    engine::Node& node = world.CreateNode(name);
    node.SetLocalPosition(at);
    // The scale of 0.5 is the reference for tests that check whether storing or returning keeps an
    // item's size.
    node.SetLocalScale(Vector3{0.5f});
    node.AddComponent<SocketFilter>().socketType = kind;
    node.AddComponent<engine::SphereCollider>();
    return node.AddComponent<Grabbable>();
  }
  static SocketFilter* Filter(Grabbable& item) { return item.GetComponent<SocketFilter>(); }

  engine::testing::HeadlessWorld world;
  // Declared after the world because its initialiser uses it; members are initialised in the order
  // of declaration.
  engine::Node& root = world.CreateNode("Backpack");
  std::vector<Socket*> sockets;
  Socket* bigSlot = nullptr;
  engine::Node* bigChild = nullptr;
  VR_TossedItemCollector* collector = nullptr;
  VR_BackpackInventory* backpack = nullptr;
};

TEST_F(BackpackTest, StartsHiddenAndStoresIntoTheFirstFreeSocketKeepingTheScale) {
  EXPECT_EQ(backpack->itemSlots.size(), 3u);
  // After the start both socket groups are hidden: the big one at scale 0, the item sockets at
  // 0.01, which is not quite zero.
  EXPECT_EQ(bigSlot->node().localScale(), Vector3{0.0f});
  EXPECT_EQ(backpack->inventoryScaler->localScale(), Vector3{0.01f});

  Grabbable& first = Item("Fuse", ItemKind::Item);
  // Filling the first socket directly makes the collector skip it and take the second.
  sockets[0]->TryGrab(first);
  Grabbable& lighter = Item("Lighter", ItemKind::Item, Vector3{4.0f, 0.0f, 0.0f});
  auto& reseter = lighter.node().AddComponent<VR_ItemPositionReseter>();
  collector->StoreOnFirstEmptySlot(Filter(lighter));
  EXPECT_EQ(sockets[1]->GrabbedTarget(), &lighter);
  EXPECT_EQ(lighter.node().parent(), &sockets[1]->node());
  EXPECT_EQ(lighter.node().localScale(), Vector3{0.5f}) << "not shrunk with the hidden sockets";
  EXPECT_TRUE(reseter.WasStored());

  // Takes the third and last socket, so the next item finds none free.
  collector->StoreOnFirstEmptySlot(Filter(Item("Map", ItemKind::Item)));
  Grabbable& extra = Item("Coin", ItemKind::Item, Vector3{1.0f, 0.0f, 0.0f});
  collector->StoreOnFirstEmptySlot(Filter(extra));  // full: nothing, no report
  EXPECT_FALSE(extra.IsInSocket());
  EXPECT_EQ(extra.node().localPosition(), (Vector3{1.0f, 0.0f, 0.0f}));
  collector->StoreOnFirstEmptySlot(nullptr);  // no socket filter: never stored
  EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0);
}

// The first child has no sockets below it, so the slot list stays empty. The warning comes once,
// and storing through the collector then does nothing.
TEST_F(BackpackTest, ABackpackWithoutItemSocketsWarnsOnceAndStoresNothing) {
  engine::Node& empty = world.CreateNode("EmptyBackpack");
  world.CreateNode("NoSockets", &empty);
  auto& other = empty.AddComponent<VR_BackpackInventory>();
  world.Step();
  EXPECT_TRUE(other.itemSlots.empty());
  EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 1);
  collector->backpackInventory = &other;
  Grabbable& item = Item("Fuse", ItemKind::Item);
  collector->StoreOnFirstEmptySlot(Filter(item));
  EXPECT_FALSE(item.IsInSocket());
}

TEST_F(BackpackTest, HandsOpenTheSocketsForWhatTheyHoldAndTheLastToLeaveClosesThem) {
  const Hand left = MakeHand("Left");
  const Hand right = MakeHand("Right");
  // The tests call the trigger methods directly here, so entering and leaving happen at exact
  // points between the timed steps.
  backpack->OnTriggerEnter(*left.collider);  // empty-handed: the item sockets
  // Opening takes 0.4 s: after 0.2 s it is still under way, and after 0.2 + 0.25 = 0.45 s it is
  // done.
  world.StepSeconds(0.2);
  EXPECT_EQ(backpack->inventoryState, State::Opening);
  world.StepSeconds(0.25);
  EXPECT_EQ(backpack->inventoryState, State::Opened);
  EXPECT_EQ(backpack->inventoryScaler->localScale(), Vector3{2.0f}) << "full size after 0.4 s";
  EXPECT_EQ(backpack->bigSlotState, State::Closed);

  // A kind other than Item, which matters when this hand leaves below.
  Grabbable& tool = Item("Wrench", static_cast<ItemKind>(2));
  right.grabber->Grab(tool);
  backpack->OnTriggerEnter(*right.collider);  // a second hand changes nothing
  EXPECT_EQ(backpack->bigSlotState, State::Closed);
  backpack->OnTriggerExit(*left.collider);
  EXPECT_EQ(backpack->inventoryState, State::Opened) << "one hand still hovers";
  // No hand is left now, so both groups go to Closing, even the big socket that was not open. The
  // kind held decides this; compare the end of the test, where the hand leaves with an Item.
  backpack->OnTriggerExit(*right.collider);  // leaves holding another kind
  EXPECT_EQ(backpack->inventoryState, State::Closing);
  EXPECT_EQ(backpack->bigSlotState, State::Closing);
  world.StepSeconds(0.5);
  EXPECT_EQ(backpack->inventoryState, State::Closed);
  // Closing switches the big socket's child off, and opening it switches the child on again.
  EXPECT_FALSE(bigChild->activeSelf());

  Grabbable& lighter = Item("Lighter", ItemKind::Item);
  left.grabber->Grab(lighter);
  backpack->OnTriggerEnter(*left.collider);  // holding something: the big socket
  EXPECT_TRUE(bigChild->activeSelf());
  world.StepSeconds(0.45);
  EXPECT_EQ(backpack->bigSlotState, State::Opened);
  EXPECT_EQ(bigSlot->node().localScale(), Vector3{3.0f});
  EXPECT_EQ(backpack->inventoryState, State::Closed);
  backpack->OnTriggerExit(*left.collider);  // leaves with an item: the big socket stays to take it
  // Leaving with an Item starts the opening state again instead of closing.
  EXPECT_EQ(backpack->bigSlotState, State::Opening);
}

TEST_F(BackpackTest, AHandMovingThroughTheTriggerOpensAndClosesTheSockets) {
  const Hand left = MakeHand("Left");
  // Trigger events from physics need a rigidbody on one side; being kinematic, it follows the node
  // instead of forces.
  left.collider->node().AddComponent<engine::Rigidbody>().isKinematic = true;
  // Lets physics see the hand outside first, so that the move below counts as entering.
  world.Step();
  left.grabber->node().SetLocalPosition(Vector3{0.0f});
  world.StepSeconds(0.5);
  EXPECT_EQ(backpack->inventoryState, State::Opened);
  EXPECT_EQ(backpack->handsHoveringInventory.size(), 1u);
  left.grabber->node().SetLocalPosition(Vector3{10.0f, 0.0f, 0.0f});
  // Long enough for the exit to be noticed, too short for the closing to finish.
  world.StepSeconds(0.1);
  EXPECT_EQ(backpack->inventoryState, State::Closing);
  EXPECT_TRUE(backpack->handsHoveringInventory.empty());
}

TEST_F(BackpackTest, AnItemDroppedIntoTheBigSocketGoesIntoAnItemSocket) {
  const Hand left = MakeHand("Left");
  Grabbable& lighter = Item("Lighter", ItemKind::Item);
  left.grabber->Grab(lighter);
  backpack->OnTriggerEnter(*left.collider);
  world.StepSeconds(0.5);
  // The grab reports success although the item does not stay: it is passed on to the first item
  // socket and leaves both the hand and the big socket. The hand remains in the hover list, so the
  // item sockets open while the big one closes.
  ASSERT_TRUE(bigSlot->TryGrab(lighter));
  EXPECT_EQ(sockets[0]->GrabbedTarget(), &lighter);
  EXPECT_FALSE(bigSlot->IsGrabbing());
  EXPECT_FALSE(left.grabber->IsGrabbing());
  EXPECT_EQ(backpack->bigSlotState, State::Closing);
  EXPECT_EQ(backpack->inventoryState, State::Opening) << "the hand still hovers";
}

// Builds the needed parts one after another, so each refusal has a single cause: no player, then
// an empty hand, then the wrong kind. Only an item of kind Item in the clicking hand is stored.
TEST_F(BackpackTest, AClickWithTheHandsContextStoresTheItemOfTheClickingHand) {
  auto& clicked = world.CreateWith<BackpackInteractable>("BackpackButton");
  OXRInteractionContext context;
  EXPECT_FALSE(clicked.HandleOnClickWithOXRContext(&context)) << "no hands player";
  auto& player = world.CreateWith<engine::xr::hands::PlayerController>("Player");
  const Hand right = MakeHand("Right");
  player.rightHandGrabber = right.grabber;
  auto& pointer = world.CreateWith<engine::xr::hands::UIPointer>("RightPointer");
  // The pointer's side selects which of the player's grabbers is asked for its item.
  pointer.handSide = engine::xr::hands::HandSide::Right;
  context.uiPointer = &pointer;
  auto& rig = world.CreateWith<OXR_Rig>("Rig");
  rig.backpack = backpack;
  OXR_Rig::staticRig = &rig;

  EXPECT_FALSE(clicked.HandleOnClickWithOXRContext(&context)) << "an empty hand";
  Grabbable& tool = Item("Wrench", static_cast<ItemKind>(2));
  right.grabber->Grab(tool);
  EXPECT_FALSE(clicked.HandleOnClickWithOXRContext(&context)) << "not of the kind Item";
  Grabbable& lighter = Item("Lighter", ItemKind::Item);
  right.grabber->Grab(lighter);
  EXPECT_TRUE(clicked.HandleOnClickWithOXRContext(&context));
  EXPECT_FALSE(right.grabber->IsGrabbing());
  EXPECT_EQ(sockets[0]->GrabbedTarget(), &lighter);
  // The rig belongs to this test's world, so the static pointer must not outlive it.
  OXR_Rig::staticRig = nullptr;
}

// An item lying at the origin; the collector is found at start.
class ItemReturnTest : public BackpackTest {
 protected:
  // The base constructor has already made the collector, so the reseter can find it during this
  // step. The item lies at the origin with scale 0.5, the pose that it later returns to.
  ItemReturnTest() {
    item = &Item("Lighter", ItemKind::Item);
    reseter = &item->node().AddComponent<VR_ItemPositionReseter>();
    world.Step();
  }
  Grabbable* item = nullptr;
  VR_ItemPositionReseter* reseter = nullptr;
};

TEST_F(ItemReturnTest, ADroppedItemComesBackAfterFiveSecondsWhenFarAndNotHeld) {
  EXPECT_EQ(reseter->backpackCollector.Get(), collector);
  struct Case {
    float distance;
    bool held;
    bool back;
  };
  // The distance that counts as far lies between 0.15 and 0.3. Being held blocks the return even
  // beyond it, so just the last case moves the item.
  for (const Case c : {Case{0.15f, false, false}, Case{0.3f, true, false}, Case{0.3f, false, true}}) {
    SCOPED_TRACE(c.distance);
    const Hand hand = MakeHand("Hand");
    if (c.held) hand.grabber->Grab(*item);
    item->node().SetLocalPosition(Vector3{c.distance, 0.0f, 0.0f});
    item->node().SetLocalScale(Vector3{0.7f});
    reseter->QueueResetPosition();
    // The checks stand on both sides of the 5 s wait: 4.9 s before it, and 4.9 + 0.2 = 5.1 s after
    // it.
    world.StepSeconds(4.9);
    EXPECT_FLOAT_EQ(item->node().localPosition().x, c.distance);
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(item->node().localPosition().x, c.back ? 0.0f : c.distance);
    // A return restores the scale as well, from 0.7 to 0.5.
    EXPECT_FLOAT_EQ(item->node().localScale().x, c.back ? 0.5f : 0.7f);
    // Frees the item, so that a hand from this round does not block the next.
    hand.grabber->ForceRelease();
  }
}

TEST_F(ItemReturnTest, EachCollisionRestartsTheWaitAndTheReturnStopsTheBody) {
  auto& body = item->node().AddComponent<engine::Rigidbody>();
  // Without gravity the item stays where it was put until the floor reaches it.
  body.useGravity = false;
  engine::Node& floor = world.CreateNode("Floor");
  floor.SetLocalPosition(Vector3{5.0f, 0.0f, 0.0f});
  floor.AddComponent<engine::BoxCollider>();
  item->node().SetLocalPosition(Vector3{1.0f, 0.0f, 0.0f});
  reseter->QueueResetPosition();
  world.StepSeconds(3.0);
  floor.SetLocalPosition(Vector3{1.0f, 0.0f, 0.0f});  // the item hits the floor
  // Six seconds have passed since queueing, more than the wait, but only three since the hit. The
  // item must therefore still be at 1.
  world.StepSeconds(3.0);
  EXPECT_FLOAT_EQ(item->node().localPosition().x, 1.0f);
  body.velocity = Vector3{0.0f, 0.01f, 0.0f};
  // Now 3.0 + 2.1 = 5.1 s after the hit. The small velocity set above must be gone once the item
  // is back.
  world.StepSeconds(2.1);
  EXPECT_FLOAT_EQ(item->node().localPosition().x, 0.0f);
  EXPECT_EQ(body.velocity, Vector3{0.0f});
}

// The stored mark stays when the item is taken out again, so the reseter hands the item to the
// collector instead of moving it to the origin.
TEST_F(ItemReturnTest, AnItemStoredOnceReturnsIntoTheBackpackNotToItsStart) {
  sockets[0]->TryGrab(*item);
  EXPECT_TRUE(reseter->WasStored()) << "marked by the socket's updater";
  const Hand hand = MakeHand("Hand");
  // Taking the item out frees the first socket, which is why it ends up there again.
  hand.grabber->Grab(*item);
  item->node().SetParent(nullptr);
  item->node().SetLocalPosition(Vector3{2.0f, 0.0f, 0.0f});
  // Released before the wait starts, since a held item would not be returned.
  hand.grabber->ForceRelease();
  reseter->QueueResetPosition();
  world.StepSeconds(5.1);
  EXPECT_EQ(sockets[0]->GrabbedTarget(), item);
  EXPECT_EQ(item->node().parent(), &sockets[0]->node());
}

}  // namespace
}  // namespace Roadmoor::VR
