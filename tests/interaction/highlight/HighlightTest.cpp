/*
 * Steps highlights frame by frame in a headless world and checks what they leave on renderers,
 * materials and node scale. The fixture's helpers read the fading material through the highlight's
 * current transition, and the tests look for that same object in the renderers' sharedMaterials.
 * The last two tests build their own worlds, as they need a highlight that lacks its setup or an
 * effect that records its switching.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessWorld.h"
#include "interaction/highlight/Highlight.h"
#include "interaction/highlight/HighlightEffectHelper.h"

namespace Roadmoor {
namespace {

// Compares pointers, not contents, so a copy and the material it was made from count as two
// different entries.
bool Lists(const engine::Renderer& renderer, const std::shared_ptr<engine::Material>& material) {
  return std::find(renderer.sharedMaterials.begin(), renderer.sharedMaterials.end(), material) !=
         renderer.sharedMaterials.end();
}

// A 0.2 s fade stepped by frames of 0.025 s: eight frames for a whole fade.
class HighlightTest : public ::testing::Test {
 protected:
  HighlightTest() {
    glow->SetFloat("ShaderProp", 0.0f);
    asset->material = glow;
    own.sharedMaterials.push_back(paint);
    highlight.highlightAsset = asset;
    world.Step();  // the highlight's first frame
  }

  // Goes through currentTransition at each call, so it also follows a transition that a test puts
  // in later; there must be one, as nothing here checks.
  [[nodiscard]] float Amount() const {
    return highlight.currentTransition->highlightTransition.material->GetFloat("ShaderProp");
  }
  [[nodiscard]] const std::shared_ptr<engine::Material>& Copy() const {
    return highlight.currentTransition->highlightTransition.material;
  }

  engine::testing::HeadlessWorld world{{.headlessStep = 0.025}};
  std::shared_ptr<engine::Material> glow = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> paint = std::make_shared<engine::Material>();
  std::shared_ptr<HighlightAsset> asset = std::make_shared<HighlightAsset>();
  engine::Node& lamp = world.CreateNode("Lamp");
  engine::MeshRenderer& own = lamp.AddComponent<engine::MeshRenderer>();
  engine::Node& shade = world.CreateNode("Shade", &lamp);
  // The child is switched off before it gets its renderer, and the lambda runs as part of member
  // initialisation, after shade and before the highlight is added.
  engine::MeshRenderer& hidden = [this]() -> engine::MeshRenderer& {
    shade.SetActive(false);
    return shade.AddComponent<engine::MeshRenderer>();
  }();
  Highlight& highlight = lamp.AddComponent<Highlight>();
};

TEST_F(HighlightTest, AFadeReversedHalfWayGoesBackFromTheAmountReachedAndRemovesTheCopy) {
  ASSERT_TRUE(highlight.currentTransition);
  EXPECT_NE(Copy(), glow) << "each highlighted object fades its own copy";
  EXPECT_FALSE(Lists(own, Copy())) << "at rest nothing is added";

  highlight.StartHighlight();
  world.Step(2);  // 0.05 s of the fade in
  // 0.05 s out of 0.2 s gives 0.25; each frame back then takes off 0.125, so two frames reach zero
  // and the copy goes.
  EXPECT_NEAR(Amount(), 0.25f, 1e-5f);
  EXPECT_TRUE(Lists(own, Copy()));
  EXPECT_TRUE(Lists(hidden, Copy())) << "renderers under inactive children glow too";

  highlight.EndHighlight();
  world.Step();
  EXPECT_NEAR(Amount(), 0.125f, 1e-5f);
  EXPECT_TRUE(Lists(own, Copy()));
  world.Step();
  EXPECT_NEAR(Amount(), 0.0f, 1e-5f);
  EXPECT_FALSE(Lists(own, Copy()));
  EXPECT_FALSE(Lists(hidden, Copy()));
  EXPECT_EQ(own.sharedMaterials, std::vector<std::shared_ptr<engine::Material>>{paint});
  EXPECT_EQ(glow->GetFloat("ShaderProp"), 0.0f) << "the asset's material is never touched";

  highlight.StartHighlight();
  highlight.EndHighlight();
  world.Step(10);
  EXPECT_FALSE(Lists(own, Copy())) << "hovered on and off between frames: nothing shows";
}

TEST_F(HighlightTest, TheObjectGrowsWithTheAmountAndTheFadeStandsStillWhileTimeIsFrozen) {
  asset->scaleMultiplier = 1.2f;
  lamp.SetLocalScale({2, 2, 2});
  // The fixture's first step came before the multiplier and the scale were set here, so the
  // transition is built again from the asset and the lamp.
  highlight.currentTransition.emplace(asset->GetHighlightTransition(lamp));

  highlight.StartHighlight();
  world.Step(4);
  engine::Time::SetTimeScale(0.0f);
  world.Step(20);
  // Four frames make 0.1 s, half the fade; the twenty frozen ones add nothing. The scale is then 2
  // * (1 + 0.2 * 0.5) = 2.2, and 2 * 1.2 = 2.4 at the full amount.
  EXPECT_NEAR(Amount(), 0.5f, 1e-5f);
  EXPECT_NEAR(lamp.localScale().x, 2.2f, 1e-5f);
  engine::Time::SetTimeScale(1.0f);

  world.Step(4);
  EXPECT_NEAR(lamp.localScale().y, 2.4f, 1e-5f);
  highlight.EndHighlight();
  world.Step(8);
  EXPECT_NEAR(lamp.localScale().z, 2.0f, 1e-5f);
  EXPECT_FALSE(Lists(own, Copy()));
}

TEST_F(HighlightTest, FinishRemovesTheCopyAtOnce) {
  highlight.StartHighlight();
  world.Step();
  highlight.currentTransition->Finish();
  EXPECT_FALSE(Lists(own, Copy()));
  world.Step(10);
  EXPECT_FALSE(Lists(own, Copy()));
}

TEST(HighlightSetupTest, WithoutAnAssetOrMaterialItLogsOnceAndNeverHighlights) {
  for (const bool withAsset : {false, true}) {
    SCOPED_TRACE(withAsset);
    engine::testing::HeadlessWorld world;
    auto& renderer = world.CreateWith<engine::MeshRenderer>("Crate");
    auto& highlight = renderer.node().AddComponent<Highlight>();
    if (withAsset) highlight.highlightAsset = std::make_shared<HighlightAsset>();
    highlight.StartHighlight();
    world.Step();
    highlight.StartHighlight();
    world.Step(20);
    EXPECT_FALSE(highlight.currentTransition);
    EXPECT_TRUE(renderer.sharedMaterials.empty());
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(world.log().Contains("Crate"));
  }
}

class RecordingEffect : public engine::HighlightEffect {
 public:
  std::vector<std::string> trace;

 protected:
  void OnEnable() override { trace.push_back(highlighted ? "on, highlighted" : "on"); }
  void OnDisable() override { trace.push_back("off"); }
};

TEST(HighlightEffectHelperTest, TheEffectIsSwitchedOffAndOnToTakeTheChange) {
  engine::testing::HeadlessWorld world;
  auto& effect = world.CreateWith<RecordingEffect>("Lever");
  // Creating the component may already have recorded an entry, and the expected trace holds just
  // the switching done by the helper.
  effect.trace.clear();
  HighlightEffectHelper::SetHighlighted(&effect, true);
  EXPECT_EQ(effect.trace, (std::vector<std::string>{"off", "on, highlighted"}));
  EXPECT_TRUE(effect.enabled());
  // No expectation follows: the test passes if the call with a null effect simply returns.
  HighlightEffectHelper::SetHighlighted(nullptr, true);
}

}  // namespace
}  // namespace Roadmoor
