/*
 * Checks how backpack slots and hands work together: a slot colours and scales its ring while
 * hands hover it, and a hand stores its grabbed item in a hovered slot or takes it back out. Tests
 * call the slots' trigger methods directly with a hand's collider, so no physics contact is
 * needed. A hand keeps a list of the slots it hovers, and attaching and detaching go by that list,
 * so an enter has to come before either. World time is stepped only where the ring's animation has
 * to finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "interaction/RegisteredInteractable.h"
#include "vr/VR_BackpackSlot.h"
#include "vr/VR_InventorySlotActivator.h"

namespace Roadmoor::VR {
namespace {

using engine::Color;
using engine::Vector3;

// Two ring slots whose rings start blue and grow from 0.2 (retracted, at 0.5 s) to 1; two
// hands with their colliders.
class RingSlotTest : public ::testing::Test {
 protected:
  VR_BackpackSlot& Slot(const std::string& name) {
    engine::Node& node = world.CreateNode(name);
    // The ring gets its own node, so scaling it leaves the slot and any item stored under it
    // alone.
    auto& ring = world.CreateNode(name + "Ring", &node).AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>();
    material->SetColor("_Color", BLUE);
    ring.sharedMaterials = {material};
    // The ring and curve are set before the slot wakes, because it takes its initial colour from
    // the ring then. The curve falls from 1 at 0 s to 0.2 at 0.5 s, so a slot expands by running
    // its timer back towards 0.
    return engine::testing::AddBeforeWaking<VR_BackpackSlot>(node, [&](VR_BackpackSlot& s) {
      s.uIDisplay = &ring;
      s.uIAnimationCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 0.2f);
    });
  }
  struct Hand {
    VR_InventorySlotActivator* activator;
    engine::Collider* collider;
  };
  Hand MakeHand(const std::string& name) {
    auto& activator = world.CreateWith<VR_InventorySlotActivator>(name);
    // The collider sits on a child of the activator, so a slot that is handed the collider has to
    // find the hand further up.
    return {&activator, &world.CreateNode(name + "Collider", &activator.node()).AddComponent<engine::SphereCollider>()};
  }
  // Reads the material in use on the renderer, which may be an instance of its own, not the shared
  // one set up in Slot.
  static Color RingColour(const VR_BackpackSlot& slot) { return slot.uIDisplay->drawnMaterial(0)->GetColor("_Color"); }
  static float RingScale(const VR_BackpackSlot& slot) { return slot.uIDisplay->node().localScale().x; }
  // A stored item with its snap-point nodes as its second child's second and third children.
  RegisteredInteractable& Bottle() {
    engine::Node& node = world.CreateNode("Bottle");
    // This node and Anchor only fill the first places, so that the snap points land at the child
    // indices the slot reads.
    world.CreateNode("Mesh", &node);
    engine::Node& modules = world.CreateNode("Modules", &node);
    world.CreateNode("Anchor", &modules);
    snapR = &world.CreateNode("SnapR", &modules);
    snapL = &world.CreateNode("SnapL", &modules);
    // Both start hidden, so a test can tell that hovering has switched them on.
    snapR->SetActive(false);
    snapL->SetActive(false);
    return node.AddComponent<RegisteredInteractable>();
  }

  static inline const Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};
  engine::testing::HeadlessWorld world;
  VR_BackpackSlot& first = Slot("First");
  VR_BackpackSlot& second = Slot("Second");
  engine::Node* snapR = nullptr;
  engine::Node* snapL = nullptr;
};

TEST_F(RingSlotTest, AnEmptyHandWhitensAnEmptyRingAndGreensAFilledOneUntilTheLastHandLeaves) {
  world.Step();
  EXPECT_EQ(first.initialColor, BLUE);
  EXPECT_FLOAT_EQ(first.timer, 0.5f) << "starts retracted";
  const Hand left = MakeHand("Left");
  const Hand right = MakeHand("Right");

  first.OnTriggerEnter(*left.collider);
  // 0.6 s is longer than the 0.5 s animation, so colour and scale have settled.
  world.StepSeconds(0.6);
  EXPECT_EQ(RingColour(first), VR_BackpackSlot::WHITE);
  EXPECT_FLOAT_EQ(first.timer, 0.5f) << "stays retracted";

  second.item = &Bottle();
  second.OnTriggerEnter(*right.collider);
  world.StepSeconds(0.6);
  EXPECT_EQ(RingColour(second), VR_BackpackSlot::GREEN);
  // The timer has run back from 0.5 to 0, where the curve gives 1.
  EXPECT_FLOAT_EQ(RingScale(second), 1.0f) << "expanded";
  // Snap points are set when an item is attached; this one was placed by hand.
  EXPECT_EQ(second.snapPointModuleR.Get(), nullptr);

  second.OnTriggerEnter(*left.collider);  // the left hand already hovers a slot: nothing
  // The second slot is still added to the left hand's list, and that entry is what keeps its ring
  // lit when the right hand leaves.
  EXPECT_EQ(left.activator->backpackSlotBeingHovered.size(), 2u);
  second.OnTriggerExit(*right.collider);
  EXPECT_EQ(RingColour(second), VR_BackpackSlot::GREEN) << "the left hand still hovers";
  second.OnTriggerExit(*left.collider);
  world.StepSeconds(0.6);
  // With the last hand gone the ring returns to the colour it had at the start, not to white, and
  // retracts to 0.2 although the item is still inside.
  EXPECT_EQ(RingColour(second), BLUE);
  EXPECT_FLOAT_EQ(RingScale(second), 0.2f);
}

TEST_F(RingSlotTest, ItemsAttachToTheFirstHoveredSlotAndDetachFromIt) {
  world.Step();
  const Hand hand = MakeHand("Hand");
  RegisteredInteractable& bottle = Bottle();
  // An offset and a scale other than the defaults, so that the move to the slot's origin and the
  // later return of the scale can be seen.
  bottle.node().SetLocalPosition(Vector3{3.0f, 0.0f, 0.0f});
  bottle.node().SetLocalScale(Vector3{0.4f});
  first.OnTriggerEnter(*hand.collider);
  hand.activator->grabbedItem = &bottle;
  hand.activator->grabbedItemType = VR_InventorySlotActivator::GrabbedItemType::InventoryItem;
  // Letting go while hovering a slot stores the item there and empties the hand; the item becomes
  // the slot's child.
  hand.activator->UngrabItem();
  EXPECT_EQ(first.item.Get(), &bottle);
  EXPECT_EQ(bottle.node().parent(), &first.node());
  EXPECT_EQ(bottle.node().localPosition(), Vector3{0.0f});
  EXPECT_EQ(first.snapPointModuleR.Get(), snapR);
  EXPECT_EQ(first.snapPointModuleL.Get(), snapL);
  EXPECT_TRUE(world.log().Contains("Stored Bottle on slot First"));
  EXPECT_EQ(hand.activator->grabbedItem.Get(), nullptr);
  EXPECT_EQ(hand.activator->grabbedItemType, VR_InventorySlotActivator::GrabbedItemType::None);

  // Leaving and coming back empty-handed: green, and the item's snap points show.
  first.OnTriggerExit(*hand.collider);
  first.OnTriggerEnter(*hand.collider);
  EXPECT_EQ(RingColour(first), VR_BackpackSlot::GREEN);
  EXPECT_TRUE(snapR->activeSelf());
  EXPECT_TRUE(snapL->activeSelf());

  // Changes the scale while the item is stored. Detaching must bring back the 0.4 it had when it
  // was attached, not keep this 1.
  bottle.node().SetLocalScale(Vector3{1.0f});
  hand.activator->DetachItem();
  EXPECT_TRUE(world.log().Contains("Grabbed Bottle from slot First"));
  EXPECT_EQ(bottle.node().parent(), nullptr);
  EXPECT_EQ(bottle.node().localScale(), Vector3{0.4f});
  EXPECT_EQ(first.item.Get(), nullptr);
}

TEST_F(RingSlotTest, AnItemWithoutSnapPointNodesIsStoredAndNothingIsReadPastItsChildren) {
  world.Step();
  const Hand hand = MakeHand("Hand");
  // The stone has no children at all, so looking for a second child and its children must stop
  // early and leave the snap points null.
  auto& stone = world.CreateNode("Stone").AddComponent<RegisteredInteractable>();
  first.OnTriggerEnter(*hand.collider);
  hand.activator->grabbedItem = &stone;
  hand.activator->AttachItemToInventorySlot();
  EXPECT_EQ(first.item.Get(), &stone);
  EXPECT_EQ(first.snapPointModuleR.Get(), nullptr);

  hand.activator->grabbedItem = &Bottle();
  // Empties the hand's list of hovered slots; the bottle then has nowhere to go, and the stone
  // must not be replaced.
  first.OnTriggerExit(*hand.collider);
  hand.activator->AttachItemToInventorySlot();  // hovering no slot: nothing
  EXPECT_EQ(first.item.Get(), &stone);
}

}  // namespace
}  // namespace Roadmoor::VR
