/*
 * Checks how flat screen canvases are turned into curved world canvases for VR, and how positions
 * pass between the scene camera and the UI camera. The fixture switches VR on and publishes one
 * rig through statics, so both are reset when a test ends. Tests build nodes in a headless world,
 * fill in a component's fields, let it wake or step the world, then read the nodes, the components
 * and the captured log. Expected positions follow from the camera poses: the scene camera looks
 * along +x with its right along -z, the UI camera along +z.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CurvedUISettings.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "interaction/RegisteredInteractable.h"
#include "vr/OXR.h"
#include "vr/OXR_Canvas.h"
#include "vr/OXR_CanvasTarget.h"
#include "vr/OXR_Interactable.h"
#include "vr/OXR_InteractableCanvas.h"
#include "vr/OXR_InteractablePosition.h"
#include "vr/OXR_RelativePositionSynchronizer.h"
#include "vr/OXR_Rig.h"
#include "vr/OXR_ScreenBasedScaler.h"
#include "vr/OXR_TransformToSpace.h"

namespace Roadmoor::VR {
namespace {

using engine::Vector2;
using engine::Vector3;

// Nodes made by these tests start on layer 0, so a canvas counts as already on the UI layer only
// after SetLayer(UI_LAYER).
constexpr int UI_LAYER = 5;

// Passes when the two points lie within 0.001 of each other. Euler angles and directions go
// through it as well, where the limit is in degrees or in vector units. A failure is reported at
// the line inside this helper, so the label and the printed coordinates must tell which call it
// came from.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what = "") {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-3f)
      << what << " (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// The rig in use, in VR: the scene is seen through the static camera (10 m to the right,
// turned half right) and the interface through the UI camera at the origin.
class CurvedCanvasTest : public ::testing::Test {
 protected:
  // VR is switched on before any component of a test is added, so whatever reads the flag while
  // waking sees it set. The 90° yaw makes scene and UI coordinates differ on every horizontal
  // axis: 3 m ahead of the scene camera is (13, 0, 0) in the world, and 2 m to its left is (10, 0,
  // 2).
  CurvedCanvasTest() {
    OXR::enabled = true;
    rig = &world.CreateWith<OXR_Rig>("Rig");
    rig->staticCamera = &world.CreateNode("StaticCamera").AddComponent<engine::Camera>();
    rig->staticCamera->node().SetPosition({10, 0, 0});
    rig->staticCamera->node().SetRotation(engine::QuaternionEuler({0, 90, 0}));
    rig->staticUICamera = &world.CreateNode("UICamera").AddComponent<engine::Camera>();
    OXR_Rig::staticRig = rig;
  }
  // Both values are static and would outlive the test. This body runs before the members are
  // destroyed, so the world is torn down with VR already off and no rig published.
  ~CurvedCanvasTest() override {
    OXR::enabled = false;
    OXR_Rig::staticRig = nullptr;
  }

  // A screen canvas with its raycasters, off the UI layer.
  engine::Canvas& ScreenCanvas(const std::string& name, engine::Node* parent = nullptr) {
    // Both kinds of raycaster are added because the set-up has to remove both of them.
    engine::Node& node = world.CreateNode(name, parent);
    auto& canvas = node.AddComponent<engine::Canvas>();
    node.AddComponent<engine::GraphicRaycaster>();
    node.AddComponent<engine::TrackedDeviceGraphicRaycaster>();
    return canvas;
  }

  // Set up on an inactive node, then switched on, as a scene file would.
  template <class T, class Setup>
  T& Make(const std::string& name, Setup setup) {
    // The callback fills in the fields before the component wakes, so a set-up that runs on waking
    // already sees them.
    return engine::testing::AddBeforeWaking<T>(world.CreateNode(name), setup);
  }

  // Counts the entries carrying the component's tag since the log was last cleared. Tests clear it
  // after building their canvases so that only the host's messages count.
  int CanvasErrors() { return static_cast<int>(world.log().Matching("[OXR_Canvas]").size()); }

  engine::testing::HeadlessWorld world;
  OXR_Rig* rig = nullptr;
};

TEST_F(CurvedCanvasTest, ATargetCanvasIsRehostedWithEveryCanvasBelowItOnTheUILayer) {
  engine::Canvas& menu = ScreenCanvas("Menu");
  // A scale other than 1 shows whether rehosting keeps the local scale.
  menu.node().SetLocalScale(Vector3(0.5f));
  engine::Node& hidden = world.CreateNode("Hidden", &menu.node());
  // The popup sits below a switched-off node, so a search limited to active nodes would miss it.
  hidden.SetActive(false);
  engine::Canvas& popup = ScreenCanvas("Popup", &hidden);
  engine::Node& label = world.CreateNode("Label", &popup.node());
  world.log().Clear();

  OXR_Canvas& host = Make<OXR_Canvas>("MenuHost", [&](OXR_Canvas& c) {
    c.targetCanvas = &menu;
    c.isRaycastable = true;
    c.overrideSortOrder = true;
    c.sortOrder = 7;
  });
  world.Step();
  EXPECT_EQ(menu.node().parent(), &host.node());
  EXPECT_EQ(menu.node().localScale(), Vector3(0.5f)) << "its own scale, not one made up for the new parent";
  // The root counts as well: Menu and Popup make two, while Hidden and Label carry no canvas.
  ASSERT_EQ(host.childs.size(), 2u) << "inactive canvases too";
  EXPECT_EQ(world.log().Matching("[OXR_Canvas] Setup() | canvas Menu was changed to layer UI").size(), 1u);
  EXPECT_EQ(CanvasErrors(), 1) << "the popup came onto the layer with its root";
  // Hidden and Label have no canvas, so their layer shows that the change reaches the whole
  // subtree and not just the canvases.
  for (const engine::Node* node : {&menu.node(), &hidden, &popup.node(), &label})
    EXPECT_EQ(node->layer(), UI_LAYER) << node->name();
  for (const engine::Canvas* canvas : {&menu, &popup}) {
    SCOPED_TRACE(canvas->node().name());
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::WorldSpace);
    EXPECT_EQ(canvas->worldCamera.Get(), rig->staticUICamera.Get());
    EXPECT_EQ(canvas->sortingOrder, 7);
    // With no reference canvas given, the size is the default 1920 by 1080.
    EXPECT_EQ(canvas->GetComponent<engine::RectTransform>()->sizeDelta(), Vector2(1920, 1080));
    const auto* curved = canvas->GetComponent<engine::CurvedUISettings>();
    ASSERT_NE(curved, nullptr);
    EXPECT_EQ(curved->angle, 40.0f);
    EXPECT_TRUE(curved->controlledByCustomRay);
    EXPECT_TRUE(curved->interactable);
    EXPECT_TRUE(curved->blocksRaycasts);
    EXPECT_EQ(curved->effectPasses(), 1);
    EXPECT_EQ(canvas->GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(canvas->GetComponent<engine::TrackedDeviceGraphicRaycaster>(), nullptr);
  }

  world.log().Clear();
  // A repeated set-up finds both canvases on the layer already, so it has nothing to report.
  host.Setup();
  EXPECT_EQ(CanvasErrors(), 0) << "a canvas on the layer already is no error";
}

TEST_F(CurvedCanvasTest, AReferenceCanvasLendsItsLayoutAndIsSwitchedOffAgain) {
  engine::Canvas& reference = ScreenCanvas("Reference");
  auto& layout = *reference.GetComponent<engine::RectTransform>();
  layout.SetAnchorMin({0.5f, 0.5f});
  layout.SetAnchorMax({0.5f, 0.5f});
  layout.SetPivot({0.5f, 0.5f});
  layout.SetSizeDelta({800, 600});
  reference.node().SetLocalPosition({0, 1.5f, 2});
  reference.node().SetLocalScale(Vector3(0.002f));
  reference.node().SetRotation(engine::QuaternionEuler({10, 20, 0}));
  // The reference begins switched off and must end that way, although its layout is read in
  // between.
  reference.node().SetActive(false);
  engine::Canvas& hud = ScreenCanvas("HUD");
  hud.node().SetLayer(UI_LAYER);
  world.log().Clear();

  Make<OXR_Canvas>("HUDHost", [&](OXR_Canvas& c) {
    c.targetCanvas = &hud;
    c.canvasReference = &reference;
  });
  // No step comes between waking and these checks, so the layout has to be copied during the
  // waking itself.
  const auto& rect = *hud.GetComponent<engine::RectTransform>();
  EXPECT_EQ(rect.anchorMin(), Vector2(0.5f));
  EXPECT_EQ(rect.pivot(), Vector2(0.5f));
  EXPECT_EQ(rect.sizeDelta(), Vector2(800, 600));
  EXPECT_EQ(hud.node().localPosition(), Vector3(0, 1.5f, 2));
  EXPECT_EQ(hud.node().localScale(), Vector3(0.002f));
  ExpectNear(engine::EulerAngles(hud.node().rotation()), {10, 20, 0});
  EXPECT_FALSE(reference.node().activeSelf());
  EXPECT_EQ(CanvasErrors(), 0);
  // The host never set isRaycastable, so its default leaves the curved canvas not interactable.
  EXPECT_FALSE(hud.GetComponent<engine::CurvedUISettings>()->interactable) << "not raycastable";
}

TEST_F(CurvedCanvasTest, ARootByReferenceTakesTheHostsPoseAndAMissingOneStopsEverything) {
  engine::Node& root = world.CreateNode("Root");
  // Position and scale are both far from neutral, so the zero offset and unit scale below can only
  // come from the host. A target canvas, in contrast, keeps its own scale.
  root.SetPosition({4, 4, 4});
  root.SetLocalScale(Vector3(3.0f));
  engine::Canvas& canvas = ScreenCanvas("Canvas", &root);
  canvas.node().SetLayer(UI_LAYER);
  OXR_Canvas& host = Make<OXR_Canvas>("Host", [&](OXR_Canvas& c) {
    c.useTransformReference = true;
    c.transformReference = &root;
  });
  EXPECT_EQ(root.parent(), &host.node());
  EXPECT_EQ(root.localPosition(), Vector3(0.0f));
  EXPECT_EQ(root.localScale(), Vector3(1.0f));
  EXPECT_EQ(host.childs.size(), 1u);

  engine::Canvas& left = ScreenCanvas("Left");
  // The flag picks the reference even when it is null; there is no falling back to the target
  // canvas. Left therefore stays unparented and in overlay mode, and the host collects no
  // canvases.
  OXR_Canvas& lost = Make<OXR_Canvas>("Lost", [&](OXR_Canvas& c) {
    c.useTransformReference = true;  // naming none
    c.targetCanvas = &left;          // not used while a flag is on
  });
  EXPECT_EQ(left.node().parent(), nullptr);
  EXPECT_TRUE(lost.childs.empty());
  EXPECT_EQ(left.renderMode, engine::RenderMode::ScreenSpaceOverlay);
}

TEST_F(CurvedCanvasTest, AForcedLayerThatDoesNotExistIsOneErrorAndNoChange) {
  engine::Canvas& menu = ScreenCanvas("Menu");
  // A second canvas below the first shows that the unknown layer is reported once for the host and
  // not once per canvas.
  ScreenCanvas("Child", &menu.node());
  world.log().Clear();
  Make<OXR_Canvas>("Host", [&](OXR_Canvas& c) {
    c.targetCanvas = &menu;
    c.forceLayer = "NoSuchLayer";
  });
  EXPECT_EQ(CanvasErrors(), 1);
  EXPECT_TRUE(world.log().Contains("forceLayer NoSuchLayer names no layer"));
  EXPECT_EQ(menu.node().layer(), 0);
  EXPECT_EQ(menu.renderMode, engine::RenderMode::WorldSpace) << "the rest of the set-up goes on";
}

TEST_F(CurvedCanvasTest, ASecondSetupOnlyRemovesTheRaycasters) {
  engine::Canvas& canvas = ScreenCanvas("Canvas");
  OXR_Canvas::SetupCanvas(canvas, true);
  auto* curved = canvas.GetComponent<engine::CurvedUISettings>();
  // The value 10 works as a marker: a set-up that configured the canvas again would put the angle
  // back to 40.
  curved->angle = 10.0f;
  world.Step();
  canvas.node().AddComponent<engine::GraphicRaycaster>();
  // Passing false here would switch interactable off if the argument were applied again; it stays
  // true from the first call. The raycaster added in between still goes.
  OXR_Canvas::SetupCanvas(canvas, false);
  world.Step();
  EXPECT_EQ(canvas.node().GetComponents<engine::CurvedUISettings>().size(), 1u);
  EXPECT_EQ(curved->angle, 10.0f);
  EXPECT_TRUE(curved->interactable);
  EXPECT_EQ(curved->effectPasses(), 1);
  EXPECT_EQ(canvas.GetComponent<engine::GraphicRaycaster>(), nullptr);
}

TEST_F(CurvedCanvasTest, AMarkerIsRaycastableUnlessItsInteractableHasAVRProxy) {
  const struct {
    const char* name;
    bool proxy, raycastable;
  } cases[] = {{"no proxy", false, true}, {"a proxy below it", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Kept off: the proxy is looked for among inactive nodes too, and nothing registers.
    engine::Node& object = world.CreateNode(c.name);
    object.SetActive(false);
    auto& interactable = object.AddComponent<RegisteredInteractable>();
    // The proxy goes on a child, so the lookup has to search below the interactable's node and not
    // only on it.
    if (c.proxy) world.CreateNode("Proxy", &object).AddComponent<OXR_Interactable>();
    engine::Canvas& markerCanvas = ScreenCanvas("Marker");
    auto& marker = markerCanvas.node().AddComponent<OXR_InteractableCanvas>();
    marker.canvasRef = &markerCanvas;
    marker.Init(interactable);
    EXPECT_EQ(marker.Interactable(), &interactable);
    EXPECT_EQ(markerCanvas.GetComponent<engine::CurvedUISettings>()->interactable, c.raycastable);
  }
}

// The scene offset is kept in camera space and reapplied at the UI camera. For (-2, 0, 5) the
// world point is (15, 0, 2), which lands at (-2, 0, 5) before the UI camera. At 30 m ahead the
// depth is cut to 15.
TEST_F(CurvedCanvasTest, AMarkerFarAheadOfTheSceneCameraStandsAtTheLimitAheadOfTheUICameraFacingIt) {
  engine::Canvas& markerCanvas = ScreenCanvas("Marker");
  auto& marker = markerCanvas.node().AddComponent<OXR_InteractableCanvas>();
  marker.canvasRef = &markerCanvas;
  const engine::Node& scene = rig->staticCamera->node();
  const struct {
    const char* name;
    Vector3 offset;  // in the scene camera's space
    Vector3 placed;  // in the UI camera's (the world's, at the origin)
  } cases[] = {
      {"30 m ahead", {0, 0, 30}, {0, 0, 15}},
      {"5 m ahead, 2 m left", {-2, 0, 5}, {-2, 0, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    marker.RefreshPosition(scene.TransformPoint(c.offset));
    ExpectNear(marker.node().position(), c.placed);
    // The scale follows the depth along the view and not the straight distance: (-2, 0, 5) is
    // about 5.39 m away, yet its scale is 5.
    EXPECT_NEAR(marker.node().localScale().x, c.placed.z, 1e-3f) << "its distance from the camera's plane";
    // The canvas's back looks away from the camera, so its front is read from it.
    ExpectNear(marker.node().forward(), glm::normalize(c.placed));
  }
  EXPECT_EQ(markerCanvas.worldCamera.Get(), rig->staticUICamera.Get());
  EXPECT_EQ(marker.worldCamera(), marker.uiCamera());
}

// Expected scale is ReferenceScale + ScaleMultiplier * (distance / ReferenceDistance *
// ReferenceScale - ReferenceDistance). With the defaults that is 1 + (6 - 1) = 6; the second case
// gives 3 + 0.5 * (9 - 2) = 6.5. A zero ReferenceDistance would divide by zero, so there the node
// keeps its 0.25.
TEST_F(CurvedCanvasTest, TheScreenBasedScaleGrowsWithTheDistanceToTheStaticCamera) {
  const struct {
    const char* name;
    float distance, scale, multiplier, expected;
  } cases[] = {
      {"the defaults: the distance itself", 1, 1, 1, 6},
      {"as written: the distance term less ReferenceDistance", 2, 3, 0.5f, 3 + 0.5f * (6.0f / 2 * 3 - 2)},
      {"no reference distance keeps the scale", 0, 1, 1, 0.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OXR_ScreenBasedScaler& scaler = Make<OXR_ScreenBasedScaler>("Scaled", [&](OXR_ScreenBasedScaler& s) {
      // The offset from the camera is (0, 0, 6) while the camera looks along +x, so the 6 in the
      // expected values is the straight-line distance, not the depth.
      s.node().SetPosition({10, 0, 6});  // 6 m ahead of the static camera
      s.node().SetLocalScale(Vector3(0.25f));
      s.ReferenceDistance = c.distance;
      s.ReferenceScale = c.scale;
      s.ScaleMultiplier = c.multiplier;
    });
    world.Step();
    EXPECT_NEAR(scaler.node().localScale().x, c.expected, 1e-4f);
  }
}

// Targets enter the rig's list by themselves on waking and leave it when disabled. The panel takes
// the target whose camera is the current one, measures it in that camera's space and stands at the
// same offset from the UI camera. The car's target at (0, 1, -17), seen from (0, 0, -20), gives
// (0, 1, 3).
TEST_F(CurvedCanvasTest, TheSynchroniserTakesTheNewCamerasTargetInTheFrameTheCameraChanges) {
  const auto target = [&](const std::string& name, engine::Camera* camera, const Vector3& at) -> OXR_CanvasTarget& {
    return Make<OXR_CanvasTarget>(name, [&](OXR_CanvasTarget& t) {
      t.targetCamera = camera;
      t.node().SetPosition(at);
    });
  };
  auto& car = world.CreateNode("CarCamera").AddComponent<engine::Camera>();
  car.node().SetPosition({0, 0, -20});
  OXR_CanvasTarget& staticTarget = target("StaticTarget", rig->staticCamera.Get(), {10, 0, 2});
  target("CarTarget", &car, {0, 1, -17});
  rig->defaultTarget = &Make<OXR_CanvasTarget>("Default", [](OXR_CanvasTarget& t) { t.node().SetPosition({0, 5, 5}); });
  ASSERT_EQ(rig->canvasTargets.size(), 3u);
  auto& ui = Make<OXR_RelativePositionSynchronizer>("Panel", [](OXR_RelativePositionSynchronizer&) {});

  world.Step();
  ExpectNear(ui.node().position(), {-2, 0, 0}, "2 m to the static camera's left, carried to the UI camera");
  rig->EnableOverride(&car);
  world.Step();
  ExpectNear(ui.node().position(), {0, 1, 3});
  staticTarget.SetEnabled(false);
  // The static camera is current again but its target was just disabled, which forces the default.
  // That position is used as it stands; carried over from the static camera it would have been
  // (-5, 5, -10).
  rig->DisableOverride();
  EXPECT_EQ(rig->canvasTargets.size(), 2u) << "a disabled target leaves the list";
  world.Step();
  ExpectNear(ui.node().position(), {0, 5, 5}, "no target for the current camera: the default one");
}

TEST_F(CurvedCanvasTest, PositionsAreCarriedBetweenTheSceneCameraAndTheUICamera) {
  engine::Node& object = world.CreateNode("Object");
  object.SetPosition({13, 0, 0});  // 3 m ahead of the static camera
  auto& follower = world.CreateNode("Follower", &object).AddComponent<OXR_InteractablePosition>();
  engine::Node& source = world.CreateNode("Source");
  source.SetPosition({0, 0, 4});
  source.SetLocalScale(Vector3(2.0f));
  auto& toRig = world.CreateWith<OXR_TransformToSpace>("ToRig");
  toRig.SourceTransform = &source;
  auto& toWorld = world.CreateWith<OXR_TransformToSpace>("ToWorld");
  toWorld.SourceTransform = &source;
  toWorld.rigToWorld = true;
  world.Step();
  ExpectNear(follower.node().position(), {0, 0, 3});
  ExpectNear(toWorld.node().position(), {14, 0, 0}, "4 m ahead of the UI camera is 4 m ahead of the scene camera");
  ExpectNear(toWorld.node().forward(), {1, 0, 0});
  EXPECT_EQ(toWorld.node().localScale(), Vector3(2.0f)) << "the same parent: the scale too";
  // Seen from the scene camera the source's offset is (-10, 0, 4): 4 m to the left and 10 m
  // behind, hence (-4, 0, -10). Without rigToWorld the conversion runs from the scene to the UI
  // camera.
  ExpectNear(toRig.node().position(), {-4, 0, -10});
}

}  // namespace
}  // namespace Roadmoor::VR
