#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Reflection.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

TEST(AnimatorControllerAsset, AnAnimatorInstallsTheControllerItsFieldNamesWhenItWakes) {
  RegisterEngineTypes();
  testing::HeadlessWorld world;
  ReadContext context("Animations/Splash.json");
  Json file;
  ASSERT_TRUE(context.Parse(R"({"layers": [{"name": "Base", "states": [
      {"name": "Hidden", "length": 0.0}, {"name": "SplashScreen", "length": 2.0, "loop": true}]}]})",
                            file));
  const TypeInfo* type = TypeRegistry::Find("engine.AnimatorController");
  ASSERT_TRUE(type);
  auto asset = std::make_shared<AnimatorControllerAsset>();
  type->ReadFields(type->Self<Asset>(*asset), file, context);
  EXPECT_EQ(context.errorCount(), 0);
  ASSERT_EQ(asset->layers.size(), 1u);
  EXPECT_EQ(asset->layers[0].states[1].length, 2.0f);
  EXPECT_EQ(asset->layers[0].states[0].speed, 1.0f);

  Node& node = world.CreateNode("Splash");
  node.SetActive(false);
  auto& animator = node.AddComponent<Animator>();
  animator.controller = asset;
  node.SetActive(true);
  EXPECT_EQ(animator.layerCount(), 1);
  animator.Play("SplashScreen");
  world.Step(200);
  const AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName("SplashScreen"));
  EXPECT_TRUE(state.loop);

  // A controller installed in code wins over the field.
  Node& other = world.CreateNode("Other");
  other.SetActive(false);
  auto& coded = other.AddComponent<Animator>();
  auto code = std::make_shared<AnimatorController>();
  code->layers.push_back({"A", {{"One"}}});
  code->layers.push_back({"B", {{"Two"}}});
  coded.SetRuntimeAnimatorController(code);
  coded.controller = asset;
  other.SetActive(true);
  EXPECT_EQ(coded.layerCount(), 2);
}

}  // namespace
}  // namespace engine
