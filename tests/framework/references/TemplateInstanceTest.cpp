/*
 * Checks that baking a TemplateInstance puts a copy of its template under the node that holds it.
 * The first test covers default placement, nested templates and a second bake, the other a custom
 * placement and the cases where nothing is baked. Templates are loaded by path from the test
 * content.
 */
#include "framework/references/TemplateInstance.h"

#include <gtest/gtest.h>

#include "engine/data/Content.h"
#include "engine/data/Resources.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/FrameworkTypes.h"

namespace Pellbarrow {
namespace {

struct TemplateFixture : ::testing::Test {
  TemplateFixture() { Tarnwick::RegisterFrameworkTypes(); }
  // Must stay declared before content, which is built from it; members are constructed in the
  // order of declaration.
  engine::testing::HeadlessWorld world;
  engine::Content content{world.world(), ROADMOOR_TEST_DATA_DIR "/references/content"};
};

// The lamp template holds a TemplateInstance of the bulb: baking the lamp bakes the bulb inside it.
TEST_F(TemplateFixture, BakingPlacesTheCopyAndBakesTemplatesInsideIt) {
  auto& holder = world.CreateNode("holder");
  // Away from the origin, so a copy placed in world space would not pass the check for a zero
  // local position.
  holder.SetPosition({10, 0, 0});
  auto& p = holder.AddComponent<TemplateInstance>();
  p.template_ = engine::Resources::Load<engine::NodeTemplate>("Templates/Lamp");
  ASSERT_TRUE(p.template_);

  p.Bake();

  ASSERT_TRUE(p.instance());
  engine::Node& lamp = *p.instance();
  EXPECT_EQ(lamp.parent(), &holder);
  EXPECT_EQ(lamp.localPosition(), engine::Vector3(0.0f));
  EXPECT_EQ(lamp.localScale(), engine::Vector3(2.0f)) << "the copy keeps its own scale";
  EXPECT_NEAR(lamp.localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FALSE(p.enabled());
  // Baking lets go of the template and disables the component, which marks the work as done.
  EXPECT_FALSE(p.template_);

  auto* inner = lamp.GetComponent<TemplateInstance>();
  ASSERT_NE(inner, nullptr);
  ASSERT_TRUE(inner->instance());
  EXPECT_EQ(inner->instance()->parent(), &lamp);
  EXPECT_EQ(inner->instance()->localPosition(), engine::Vector3(0.0f)) << "placement is reset under its holder";

  p.Bake();  // once only
  // A second copy would raise the count to two.
  EXPECT_EQ(holder.childCount(), 1u);
}

TEST_F(TemplateFixture, CustomPlacementAndGuards) {
  auto& p = world.CreateWith<TemplateInstance>("holder");
  p.template_ = engine::Resources::Load<engine::NodeTemplate>("Templates/Bulb");
  // With this set, the three values below replace the default placement, scale included.
  p.useCustomTransform = true;
  p.localPosition = {1, 2, 3};
  p.localScale = {0.5f, 0.5f, 0.5f};
  p.localRotation = {0, 0, 45};
  p.only_in_editor = true;
  p.Bake();
  EXPECT_FALSE(p.instance()) << "editor-only instances never bake in play";

  // The refused bake must leave the template in place, or this second attempt would have nothing
  // to copy.
  p.only_in_editor = false;
  p.Bake();
  ASSERT_TRUE(p.instance());
  EXPECT_EQ(p.instance()->localPosition(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(p.instance()->localScale(), engine::Vector3(0.5f));
  // Angles pass through a rotation and back, so they are compared with a tolerance.
  EXPECT_NEAR(p.instance()->localEulerAngles().z, 45.0f, 1e-3f);

  auto& empty = world.CreateWith<TemplateInstance>("empty");
  empty.Bake();
  EXPECT_FALSE(empty.instance());
  EXPECT_TRUE(empty.enabled()) << "nothing to copy: left as it was";
}

}  // namespace
}  // namespace Pellbarrow
