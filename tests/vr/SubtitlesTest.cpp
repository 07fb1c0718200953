/*
 * Checks how the VR subtitles find their references, scale their text, show and hide their canvas
 * and follow the player's view. The fixture publishes a static rig and a settings service first,
 * because the subtitles read both when they start. The Subtitles helper then builds the node tree
 * and steps the world once. After that the tests drive the component through the group's alpha,
 * the settings event, scene loads, pausing and the head's rotation.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsData.h"
#include "framework/settings/SettingsService.h"
#include "vr/OXR.h"
#include "vr/OXRSubtitles.h"
#include "vr/OXR_Rig.h"
#include "vr/VR_SubtitlesReferenceHolder.h"

namespace Roadmoor {
namespace {

using engine::Vector3;

// In VR: a rig with a UI camera and the subtitles' reference holder (camera at the origin,
// target 2 m ahead), and the subtitles with a canvas, its group and a text of size 30 below
// them, with the settings service's record at a font scale of 1.2.
class SubtitlesTest : public ::testing::Test {
 protected:
  // The rig, the holder and the registered service must be in place before any subtitles are
  // built, as their start takes the cameras, the target and the font scale from them.
  SubtitlesTest() {
    VR::OXR::enabled = true;
    rig = &world.CreateWith<VR::OXR_Rig>("Rig");
    rig->staticUICamera = &world.CreateNode("UICamera").AddComponent<engine::Camera>();
    VR::OXR_Rig::staticRig = rig;
    holder = &rig->node().AddComponent<VR_SubtitlesReferenceHolder>();
    holder->mainCamera = &world.CreateNode("Head").AddComponent<engine::Camera>();
    holder->subtitlesTarget = &world.CreateNode("Target");
    holder->subtitlesTarget->SetPosition(Vector3{0.0f, -0.5f, 2.0f});
    settings->fontSettings.Apply(6);  // 1.2
    auto& locator = world.CreateNode("Services").AddComponent<Tarnwick::Services::ServiceLocator>();
    auto& service = locator.node().AddComponent<Tarnwick::Persistence::SettingsService>();
    // The service shares this record with the fixture, so a test can change a setting afterwards
    // and the service sees it.
    service.settingsData = settings;
    locator.Register(service);
  }
  ~SubtitlesTest() override {
    VR::OXR::enabled = false;
    // The rig dies with the world, so the static pointer has to be cleared or it would dangle into
    // the next test.
    VR::OXR_Rig::staticRig = nullptr;
  }

  // The on/off setting is written before the component exists because it is read at start. Canvas
  // and group aren't assigned, so the component has to find them below its own node. The step at
  // the end runs its start.
  OXRSubtitles& Subtitles(bool subtitlesOn = true) {
    settings->languageSettings.subtitlesOn = subtitlesOn;
    engine::Node& node = world.CreateNode("Subtitles");
    engine::Node& canvasNode = world.CreateNode("Canvas", &node);
    canvas = &canvasNode.AddComponent<engine::Canvas>();
    group = &canvasNode.AddComponent<engine::CanvasGroup>();
    text = &world.CreateNode("Line", &canvasNode).AddComponent<engine::text::TextMesh>();
    text->fontSize = 30.0f;
    auto& subtitles = engine::testing::AddBeforeWaking<OXRSubtitles>(node, [&](OXRSubtitles& s) {
      s.text = text;
      s.offsetTransform = &node;
    });
    world.Step();
    return subtitles;
  }

  engine::testing::HeadlessWorld world;
  std::shared_ptr<Tarnwick::Persistence::SettingsData> settings = std::make_shared<Tarnwick::Persistence::SettingsData>();
  VR::OXR_Rig* rig = nullptr;
  VR_SubtitlesReferenceHolder* holder = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::text::TextMesh* text = nullptr;
};

TEST_F(SubtitlesTest, StartTakesTheRigsReferencesAndScalesTheText) {
  OXRSubtitles& subtitles = Subtitles();
  EXPECT_EQ(subtitles.subtitleCanvas.Get(), canvas);
  EXPECT_EQ(subtitles.canvasGroup.Get(), group);
  EXPECT_EQ(canvas->worldCamera.Get(), rig->staticUICamera.Get());
  EXPECT_EQ(subtitles.cameraTransf.Get(), &holder->mainCamera->node());
  EXPECT_EQ(subtitles.subtitlesTarget.Get(), holder->subtitlesTarget.Get());
  EXPECT_FLOAT_EQ(text->fontSize, 36.0f);  // 1.2 × 30
  EXPECT_TRUE(subtitles.node().activeSelf());

  settings->fontSettings.Apply(10);
  // The event is raised by hand with the new scale of 2. The result must be 30 × 2 = 60; scaling
  // the already enlarged 36 would give 72.
  settings->OnApplyFontSettings.Invoke(settings->fontSettings.FontScaleAdjustment());
  EXPECT_FLOAT_EQ(text->fontSize, 60.0f);  // from the start size, not the scaled one
}

TEST_F(SubtitlesTest, SwitchedOffInTheSettingsTheNodeIsInactive) {
  EXPECT_FALSE(Subtitles(/*subtitlesOn=*/false).node().activeSelf());
}

TEST_F(SubtitlesTest, TheCanvasFollowsTheGroupsAlphaAndEverySceneLoadHidesIt) {
  OXRSubtitles& subtitles = Subtitles();
  group->alpha = 0.0f;
  world.Step();
  EXPECT_FALSE(canvas->node().activeSelf());
  group->alpha = 0.5f;
  world.Step();
  EXPECT_TRUE(canvas->node().activeSelf());

  // An additive load hides the subtitles too, and does so inside the event, with no step in
  // between. Both the node and the group's alpha are reset, otherwise the next frame would show
  // the canvas again.
  engine::SceneManager::sceneLoaded.Invoke(world.world().activeScene(), engine::LoadSceneMode::Additive);
  EXPECT_FALSE(canvas->node().activeSelf());
  EXPECT_EQ(group->alpha, 0.0f);

  // Has to restore the alpha along with the node, since the canvas follows the alpha on every
  // frame.
  subtitles.ActivateCanvas();
  EXPECT_TRUE(canvas->node().activeSelf());
  EXPECT_EQ(group->alpha, 1.0f);
  // The step afterwards lets the destruction take effect, so the component has removed its scene
  // listener before the event is raised again.
  engine::Object::Destroy(&subtitles.node());
  world.Step();
  // Gone: the next load must not reach it (the sanitizer reads a freed listener otherwise).
  engine::SceneManager::sceneLoaded.Invoke(world.world().activeScene(), engine::LoadSceneMode::Single);
}

TEST_F(SubtitlesTest, PauseHidesAndResumeShowsOnlyVisibleText) {
  OXRSubtitles& subtitles = Subtitles();
  for (const float alpha : {0.0f, 0.8f}) {
    // Resuming looks at the alpha of the text colour, not the group's. At 0 the canvas stays
    // hidden, because there was no line to bring back, and at 0.8 it returns.
    text->color.a = alpha;
    subtitles.OnPause();
    EXPECT_FALSE(canvas->node().activeSelf());
    subtitles.OnResume();
    EXPECT_EQ(canvas->node().activeSelf(), alpha != 0.0f);
  }
}

TEST_F(SubtitlesTest, FollowsTheTargetSmoothlyAndTurnsWithTheHead) {
  OXRSubtitles& subtitles = Subtitles();
  // A constant curve makes the follow speed the same at any distance, so the test doesn't depend
  // on the default curve.
  subtitles.speedVariationCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 10.0f, 1.0f);
  subtitles.shouldFollowSmoothly = true;
  holder->mainCamera->node().SetRotation(engine::QuaternionEuler(Vector3{0.0f, 90.0f, 0.0f}));
  const float before = glm::distance(subtitles.node().position(), holder->subtitlesTarget->position());
  world.Step();
  const float after = glm::distance(subtitles.node().position(), holder->subtitlesTarget->position());
  EXPECT_LT(after, before);
  EXPECT_GT(after, 0.0f);  // a part of the way a frame
  // Smooth following only closes part of the gap per frame, so the exact position and yaw are
  // checked after ten seconds.
  world.StepSeconds(10.0);
  EXPECT_NEAR(glm::distance(subtitles.node().position(), holder->subtitlesTarget->position()), 0.0f, 1e-3f);
  EXPECT_NEAR(subtitles.node().eulerAngles().y, 90.0f, 0.5f);
}

}  // namespace
}  // namespace Roadmoor
