/*
 * Checks how a renderer turns shared materials into its own copies. Reading materials() or
 * material() makes the copies, and drawnMaterial() shows which one is in use without making any.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

TEST(RendererMaterials, EachSlotGetsItsOwnCopyOnceAndDrawsWithIt) {
  testing::HeadlessWorld world;
  auto shared = std::make_shared<Material>();
  shared->renderQueue = 2450;
  shared->color = Color(1, 0, 0, 1);
  auto& renderer = world.CreateNode("Body").AddComponent<MeshRenderer>();
  // One material in two slots and an empty slot between them show that copies are made per slot,
  // not per material.
  renderer.sharedMaterials = {shared, nullptr, shared};
  EXPECT_EQ(renderer.drawnMaterial(0), shared.get()) << "no copy before it is asked for";

  const auto own = renderer.materials();
  ASSERT_EQ(own.size(), 3u);
  EXPECT_NE(own[0], shared);
  EXPECT_NE(own[0], own[2]) << "a material listed twice gets two copies";
  EXPECT_EQ(own[1], nullptr) << "an empty slot stays empty";
  EXPECT_EQ(own[0]->renderQueue, 2450);
  EXPECT_EQ(own[0]->color, shared->color);
  own[0]->renderQueue = 3001;
  EXPECT_EQ(shared->renderQueue, 2450) << "the copy changes alone";
  EXPECT_EQ(renderer.drawnMaterial(0), own[0].get());
  EXPECT_EQ(renderer.materials()[0], own[0]) << "made once";
  EXPECT_EQ(renderer.drawnMaterial(7), nullptr);

  auto other = std::make_shared<Material>();
  // The slot is written directly into the public vector, with no setter to announce it, so the
  // renderer has to notice by itself that its copy came from another material.
  renderer.sharedMaterials[0] = other;
  EXPECT_EQ(renderer.drawnMaterial(0), other.get()) << "a newly assigned shared material draws until copied";
  EXPECT_NE(renderer.material(), own[0].get());
  // 2000 is the queue of an untouched Material, which tells this copy from the earlier ones at
  // 2450 and 3001.
  EXPECT_EQ(renderer.material()->renderQueue, 2000);
}

}  // namespace
}  // namespace engine
