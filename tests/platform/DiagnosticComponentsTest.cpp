/*
 * Runs small diagnostic components in a headless world and checks what they do to the images,
 * cameras, graph, settings record and meshes they are given. The tests share a pattern: create the
 * scene objects, wire them into the component's public fields, then step the world or call the
 * component and read the objects back. Steps matter where work waits for a frame, as in the fade's
 * delay or the graph script's start. Where a test takes no step after a destruction, the clean-up
 * has to be complete as soon as the call returns. Each test gets a world of its own from the
 * fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/HideFlags.h"
#include "engine/graph/Graph.h"
#include "engine/graph/GraphController.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "platform/MeasureLoadingTimes.h"
#include "platform/MeshDebuggerProxyUI.h"
#include "platform/TestCameraRendering.h"
#include "platform/TestFadeInFadeOut.h"
#include "platform/TestGraphScript.h"
#include "platform/TestSettingsCallback.h"

namespace Roadmoor::testing {
namespace {

class DiagnosticComponentsTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessWorld w;
};

TEST_F(DiagnosticComponentsTest, AFadeStartsTheFrameAfterItsCallAndEndsAfterItsFadeTime) {
  auto& from = w.CreateWith<engine::Image>("From");
  auto& to = w.CreateWith<engine::Image>("To");
  auto& buttonGraphic = w.CreateWith<engine::Image>("Button Graphic");
  auto& button = w.CreateWith<engine::Button>("Button");
  button.targetGraphic = &buttonGraphic;
  engine::Node& hidden = w.CreateNode("Hidden");
  auto& fade = w.CreateWith<TestFadeInFadeOut>("Fade");
  fade.fadeInTime = 0.5f;
  fade.fadeFromImage = &from;
  // The null entry stands for an unfilled slot, which the fade has to pass over. A button is faded
  // through its targetGraphic, so that image is the one checked further down.
  fade.fadeToImages = {&to, nullptr};
  fade.fadeInButtons = {&button};
  fade.deactivateAfterFade = {&hidden};
  std::vector<std::string> trace;
  fade.onBegin += engine::Delegate<void()>::Keyed(&fade, [&trace] { trace.push_back("begin"); });
  fade.onEnd += engine::Delegate<void()>::Keyed(&trace, [&trace] { trace.push_back("end"); });
  w.Step();

  fade.BeginFading();
  EXPECT_TRUE(trace.empty()) << "the pre-delay of 0 still waits a frame";
  w.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
  // A tolerance of 0.05 on a half-second fade is 0.025 s, which leaves room for a short first
  // frame of fading to have run already.
  EXPECT_NEAR(to.canvasRendererColor().a, 0.0f, 0.05f) << "set to 0 at once, then fading in";
  EXPECT_NEAR(buttonGraphic.canvasRendererColor().a, 0.0f, 0.05f);
  EXPECT_NEAR(from.canvasRendererColor().a, 1.0f, 0.05f);

  // After 0.45 s the 0.5 s fade is still going, so neither the end event nor the deactivation may
  // have happened. The further 0.1 s carries it past the end, where the alphas must be exactly 0
  // and 1 and not merely close.
  w.StepSeconds(0.45);
  EXPECT_EQ(trace.size(), 1u);
  EXPECT_TRUE(hidden.activeSelf());
  w.StepSeconds(0.1);
  EXPECT_EQ(trace, (std::vector<std::string>{"begin", "end"}));
  EXPECT_FALSE(hidden.activeSelf());
  EXPECT_EQ(from.canvasRendererColor().a, 0.0f);
  EXPECT_EQ(to.canvasRendererColor().a, 1.0f);
  EXPECT_EQ(buttonGraphic.canvasRendererColor().a, 1.0f);
}

// Cameras and images are paired by position, and the third camera is null and has no image, so the
// switches must cope with both an empty slot and lists of unequal length.
TEST_F(DiagnosticComponentsTest, CameraSwitchesReachEveryCameraAndOnlyRenderTexturesAreRenderedInto) {
  auto& shown = w.CreateWith<engine::Camera>("Shown");
  auto& still = w.CreateWith<engine::Camera>("Still");
  auto& layer = shown.node().AddComponent<engine::PostProcessLayer>();
  // The layer and the still image start disabled, so the first toggle of each switch has to turn
  // something on and the second has to turn it off.
  layer.SetEnabled(false);
  auto& shownImage = w.CreateWith<engine::RawImage>("Shown Image");
  shownImage.texture = std::make_shared<engine::RenderTexture>(8, 8, 24);
  auto& stillImage = w.CreateWith<engine::RawImage>("Still Image");
  // Only `picture` is filled and `texture` stays empty, so there is nothing this camera could
  // render into.
  stillImage.picture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::RGB24, false);
  stillImage.SetEnabled(false);
  auto& switches = w.CreateWith<TestCameraRendering>("Switches");
  switches.cameras = {&shown, &still, nullptr};
  switches.images = {&shownImage, &stillImage};

  switches.toggleRenderTexture();
  EXPECT_EQ(shown.targetTexture, shownImage.texture);
  EXPECT_EQ(still.targetTexture, nullptr) << "a still picture: the camera keeps drawing to the screen";
  EXPECT_TRUE(shownImage.enabled());
  EXPECT_TRUE(stillImage.enabled()) << "yet the image is shown";
  switches.toggleRenderTexture();
  EXPECT_EQ(shown.targetTexture, nullptr);
  EXPECT_FALSE(shownImage.enabled());
  EXPECT_FALSE(stillImage.enabled());

  switches.togglePostProcessing();
  EXPECT_TRUE(layer.enabled());
  switches.togglePostProcessing();
  EXPECT_FALSE(layer.enabled());

  // One path is checked on the second camera and the other on the first, so a switch that stopped
  // after the first camera would be noticed.
  switches.UseDiffered();
  EXPECT_EQ(still.renderingPath, engine::RenderingPath::DeferredShading);
  switches.UseForward();
  EXPECT_EQ(shown.renderingPath, engine::RenderingPath::Forward);
}

TEST_F(DiagnosticComponentsTest, TogglePausePausesARunningGraphAndResumesAPausedOne) {
  auto& controller = w.CreateWith<engine::graph::GraphController>("Graph");
  controller.SetGraph(std::make_unique<engine::graph::Graph>("Test"));
  controller.StartGraph();
  auto& script = w.CreateWith<TestGraphScript>("Toggle");
  script.myFlowScriptController = &controller;
  // The script fetches the graph from its controller when it starts, so the controller needs its
  // graph before this step and TogglePause must not be called until after it.
  w.Step();
  ASSERT_EQ(script.myGraph, controller.GetGraph());

  script.TogglePause();
  EXPECT_TRUE(controller.IsPaused());
  script.TogglePause();
  EXPECT_FALSE(controller.IsPaused());
  // The variant without a component takes the controller as an argument and needs no start. The
  // graph is running again at this point, so one call pauses it, and a null controller is accepted
  // and does nothing.
  TestGraphScript_noComponent::TogglePause(&controller);
  EXPECT_TRUE(controller.IsPaused());
  TestGraphScript_noComponent::TogglePause(nullptr);
}

TEST_F(DiagnosticComponentsTest, TheSettingsCallbacksListenWhileEnabledAndLeaveTheRecordWithTheComponent) {
  auto& locator = w.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  auto& settings = w.CreateWith<Tarnwick::Persistence::SettingsService>("Settings");
  settings.settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
  locator.Register(settings);
  Tarnwick::Persistence::SettingsData& data = *settings.settingsData;
  // The counts are read afresh on each call, in a fixed order, so two results can be compared
  // element by element.
  const auto listeners = [&data] {
    return std::vector<std::size_t>{
        data.OnApplyQualitySettings.ListenerCount(),  data.OnApplyResolutionSettings.ListenerCount(),
        data.OnApplyVolumeSettings.ListenerCount(),   data.OnApplyLanguageSettings.ListenerCount(),
        data.OnApplyGameplaySettings.ListenerCount(), data.OnApplyFontSettings.ListenerCount()};
  };
  const std::vector<std::size_t> before = listeners();
  auto& callbacks = w.CreateWith<TestSettingsCallback>("Callbacks");
  std::vector<std::size_t> expected = before;
  // Expectations are relative to the counts taken beforehand, so listeners that were already on
  // the record do not matter: each of the six events must gain one and later lose that one.
  for (std::size_t& count : expected) ++count;
  EXPECT_EQ(listeners(), expected);
  data.OnApplyFontSettings.Invoke(1.0f);
  engine::Object::Destroy(&callbacks.node());
  EXPECT_EQ(listeners(), before) << "no handler is left to run on a component that is gone";
}

// The second component finds Instance taken and is gone by the time its creation returns, so it is
// followed through a Ref and not used directly. Destroying the first must empty Instance at once,
// without a step.
TEST_F(DiagnosticComponentsTest, TheFirstLoadTimeMeasurementStaysTheOnlyOne) {
  auto& first = w.CreateWith<MeasureLoadingTimes>("Measure");
  auto& second = w.CreateWith<MeasureLoadingTimes>("Measure again");
  engine::Ref<MeasureLoadingTimes> secondRef = &second;
  EXPECT_EQ(MeasureLoadingTimes::Instance.Get(), &first);
  EXPECT_FALSE(secondRef) << "the later one destroys itself";
  w.Step();
  EXPECT_TRUE(first.performance.has_value());
  engine::Object::Destroy(&first);
  EXPECT_FALSE(MeasureLoadingTimes::Instance);
}

TEST_F(DiagnosticComponentsTest, TheSnapshotMeshFollowsEachBuildAndGoesWithTheComponent) {
  auto& image = w.CreateWith<engine::Image>("Panel");
  auto& proxy = image.node().AddComponent<MeshDebuggerProxyUI>();
  int calls = 0;
  proxy.callback = engine::Delegate<void()>::Keyed(&calls, [&calls] { ++calls; });
  ASSERT_TRUE(proxy.mesh);
  EXPECT_EQ(proxy.mesh->name(), "Panel (Snapshot)");
  EXPECT_EQ(proxy.mesh->hideFlags, engine::HideFlags::HideAndDontSave);

  // Every rebuild of the image is copied into the snapshot and reported once, so two builds give
  // two calls. The image is a quad, hence four vertices of one colour, and the second colour's
  // alpha of 0.5 shows that alpha is carried over too.
  for (const engine::Color& colour : {engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 1, 0.5f}}) {
    image.color = colour;
    image.UpdateGeometry();
    ASSERT_NE(image.mesh(), nullptr);
    EXPECT_EQ(proxy.mesh->vertices, image.mesh()->vertices);
    EXPECT_EQ(proxy.mesh->triangles, image.mesh()->triangles);
    EXPECT_EQ(proxy.mesh->colors, std::vector<engine::Color>(4, colour));
  }
  EXPECT_EQ(calls, 2);

  // The extra shared pointer keeps the C++ object in existence after the component goes, so that
  // IsAlive can still be asked whether the engine side was destroyed.
  std::shared_ptr<engine::Mesh> snapshot = proxy.mesh;
  engine::Object::Destroy(&proxy);
  EXPECT_FALSE(snapshot->IsAlive()) << "destroyed at once";
}

}  // namespace
}  // namespace Roadmoor::testing
