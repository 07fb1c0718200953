/*
 * Checks references that can find their target again, either by a path through the node hierarchy
 * or by component type. The path test sets a reference from a live object, then finds node and
 * component from the path alone. The type test destroys lamps one after another and watches the
 * reference move on.
 */
#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"
#include "framework/references/HierarchyReferenceBase.h"
#include "framework/references/TypeSpecificFindableReference.h"

namespace Cindervale::Utility {
namespace {

class Lamp : public engine::Component {};

TEST(HierarchyReference, KeepsThePathAndFindsTheActiveNodeAgainByIt) {
  engine::testing::HeadlessWorld world;
  engine::Node& car = world.CreateNode("Car");
  // Created first, so a search that settles on the first Dash would never reach the lamp.
  engine::Node& decoy = world.CreateNode("Dash", &car);  // same name, without the lamp
  engine::Node& dash = world.CreateNode("Dash", &car);
  engine::Node& lampNode = world.CreateNode("Lamp", &dash);
  auto& lamp = lampNode.AddComponent<Lamp>();
  (void)decoy;

  HierarchyReferenceBase<Lamp> reference;
  // Setting the target also records its path from the root, with a leading slash.
  reference.SetTransform(&lamp);
  EXPECT_EQ(reference.hierarchyPath, "/Car/Dash/Lamp");

  // Found by path once the reference is gone.
  HierarchyReferenceBase<Lamp> byPath;
  byPath.hierarchyPath = "/Car/Dash/Lamp";
  byPath.FindReference();
  EXPECT_EQ(byPath.transformReference.Get(), &lamp);

  HierarchyReference node;
  node.hierarchyPath = "/Car/Dash/Lamp";
  node.FindReference();
  EXPECT_EQ(node.transformReference.Get(), &lampNode);

  lampNode.SetActive(false);  // only active nodes are found
  HierarchyReference inactive;
  inactive.hierarchyPath = "/Car/Dash/Lamp";
  inactive.FindReference();
  EXPECT_FALSE(inactive.hasReference());
  // The path survives a failed search, so the search can be repeated later.
  EXPECT_TRUE(inactive.hasPath());

  lampNode.SetActive(true);
  engine::Object::Destroy(&lamp);  // the node is there, its Lamp is not
  // byPath had found the lamp before, so this shows that a new search does not keep the destroyed
  // target.
  byPath.FindReference();
  EXPECT_FALSE(byPath.hasReference());
}

TEST(TypeSpecificFindableReference, TakesTheFirstActiveOneAndLooksAgainWhenItIsGone) {
  engine::testing::HeadlessWorld world;
  // Made before the others so that it would be taken first if inactive nodes counted.
  engine::Node& hidden = world.CreateNode("Hidden");
  hidden.AddComponent<Lamp>();
  hidden.SetActive(false);
  auto& first = world.CreateWith<Lamp>("First");
  auto& second = world.CreateWith<Lamp>("Second");

  TypeSpecificFindableReference<Lamp> reference;
  EXPECT_EQ(reference.reference(), &first);
  engine::Object::Destroy(&first);
  EXPECT_EQ(reference.reference(), &second);
  engine::Object::Destroy(&second);
  // The hidden Lamp still exists, but being inactive it is no replacement.
  EXPECT_EQ(reference.reference(), nullptr);
}

}  // namespace
}  // namespace Cindervale::Utility
