/*
 * Checks that the VR setup components leave a scene in the right state for the VR and the flat
 * presentation. The tests set the global OXR::enabled flag first and then add a component, mostly
 * through AddBeforeWaking so that its fields are filled before it wakes. Results checked straight
 * after that come from waking, while those checked after a world step come from start or update
 * code. The flag outlives each HeadlessWorld, so the tests that set it put it back to false when
 * they finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/core/Node.h"
#include "engine/data/NodeTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineControlPoint.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/EventSystem.h"
#include "vr/OXR.h"
#include "vr/OXRScreenFader.h"
#include "vr/OXR_Canvas.h"
#include "vr/OXR_EventSystem.h"
#include "vr/OXR_RideSetup.h"
#include "vr/OXR_SceneSetup.h"
#include "vr/OXR_SceneSetup_Boot.h"
#include "vr/OXR_Setup_GameScene.h"
#include "vr/OXR_Setup_MainMenu.h"
#include "vr/OXR_SplineModifier.h"
#include "vr/OXR_Switch.h"
#include "vr/OXR_UI.h"
#include "vr/RuntimeConfig.h"
#include "vr/VRTypes.h"
#include "vr/VR_RMRigReferenceAssigner.h"

namespace Roadmoor::VR {
namespace {

using Cindervale::Utility::HierarchyReference;
using engine::testing::AddBeforeWaking;
using engine::testing::HeadlessWorld;

// Passing nullptr gives a reference that resolves to no node, which the ride tests use for a
// missing passenger container.
HierarchyReference SceneSetupReferenceTo(engine::Node* node) {
  HierarchyReference reference;
  reference.SetTransform(node);
  return reference;
}

// A scene with a flat-only and a VR-only node and a flat menu that a VR canvas is to host.
class SceneSetupTest : public ::testing::Test {
 protected:
  // This body runs before the members are destroyed, so the world is torn down with the flag
  // already false, and the next test starts out flat.
  ~SceneSetupTest() override { OXR::enabled = false; }

  // The flag has to be set before the setup wakes, because the tests read node states right after
  // this call without a step. Each call makes a new canvas and a new setup in the same world, and
  // vrCanvas then points to the newest canvas.
  template <class Setup = OXR_SceneSetup>
  Setup& Build(bool vr) {
    OXR::enabled = vr;
    vrCanvas = &world.CreateWith<OXR_Canvas>("VRCanvas");
    vrCanvas->forceLayer.clear();
    return AddBeforeWaking<Setup>(world.CreateNode("Setup"), [&](Setup& s) {
      s.only2D.push_back(SceneSetupReferenceTo(&flat));
      s.onlyVR.push_back(SceneSetupReferenceTo(&headset));
      // No node in this world has that path, so the entry stays unresolved. It checks that a dead
      // reference neither stops the entries beside it nor gets lost from the list.
      s.onlyVR.push_back(HierarchyReference{{}, "/Missing"});
      s.canvasSetups.push_back({vrCanvas, SceneSetupReferenceTo(&menu), true});
    });
  }

  HeadlessWorld world;
  engine::Node& flat = world.CreateNode("FlatOnly");
  engine::Node& headset = world.CreateNode("VROnly");
  engine::Node& menu = world.CreateNode("Menu");
  OXR_Canvas* vrCanvas = nullptr;
};

TEST_F(SceneSetupTest, EachPresentationKeepsItsOwnNodesAndOnlyVRSetsUpCanvases) {
  for (const bool vr : {false, true}) {
    SCOPED_TRACE(vr);
    // Both passes share one world, so the menu has to begin each of them without a parent.
    menu.SetParent(nullptr);
    Build(vr);
    EXPECT_EQ(flat.activeSelf(), !vr);
    EXPECT_EQ(headset.activeSelf(), vr);
    EXPECT_EQ(menu.parent(), vr ? &vrCanvas->node() : nullptr) << "hosted at creation";
    EXPECT_EQ(vrCanvas->useTransformReference, vr);
    EXPECT_FALSE(vrCanvas->isRaycastable);
    // Undoing the hosting by hand is what gives the second check its meaning. Without this line
    // the parent set at creation would still be there, and a start that did nothing would pass.
    menu.SetParent(nullptr);
    world.Step();
    EXPECT_EQ(menu.parent(), vr ? &vrCanvas->node() : nullptr) << "and again at start";
  }
}

// The mode decides both visibility and which list shrinks. None hides both nodes and keeps the
// lists at 1 and 2 entries. Enabled hides the flat node and drops its entry, leaving 0 and 2.
// Disabled hides the headset node and drops its entry, leaving 1 and 1, where the one left in
// onlyVR is the unresolved "/Missing".
TEST_F(SceneSetupTest, ProcessingForAForcedModeShowsHidesAndDropsEntries) {
  struct Case {
    Cindervale::XRForceMode mode;
    bool flatActive, headsetActive;
    std::size_t only2D, onlyVR;
  };
  using Cindervale::XRForceMode;
  // A flat build leaves the flat node active and the headset node inactive. The first case, None,
  // therefore has to switch the flat node off and can't pass by doing nothing.
  OXR_SceneSetup& setup = Build(false);
  // Copies, because ProcessAsset removes entries from the setup's own lists. Each case restores
  // them so that its counts don't depend on the case before.
  const auto only2D = setup.only2D;
  const auto onlyVR = setup.onlyVR;
  for (const Case& c : std::vector<Case>{{XRForceMode::None, false, false, 1, 2},
                                         {XRForceMode::Enabled, false, true, 0, 2},
                                         {XRForceMode::Disabled, true, false, 1, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    setup.only2D = only2D;
    setup.onlyVR = onlyVR;
    Cindervale::RuntimeConfig config;
    config.forceVRmode = c.mode;
    setup.ProcessAsset(config);
    EXPECT_EQ(flat.activeSelf(), c.flatActive);
    EXPECT_EQ(headset.activeSelf(), c.headsetActive);
    EXPECT_EQ(setup.only2D.size(), c.only2D);
    EXPECT_EQ(setup.onlyVR.size(), c.onlyVR) << "the unresolved entry stays";
  }
}

// The component is named by its type string, so the type has to be registered before the template
// can yield a canvas target.
constexpr const char* RIDE_TARGET = R"({"nodes": [
  {"id": 1, "name": "Target", "components": [{"type": "Roadmoor.VR.OXR_CanvasTarget"}]}]})";
// A valid template whose node has no canvas target. The ride test uses it for the error path, and
// the scene kinds test as a plain marker template.
constexpr const char* RIDE_NOT_A_TARGET = R"({"nodes": [{"id": 1, "name": "Plain"}]})";

// A ride with a dash camera, a mount for the canvas target and the passenger's container
// holding an animated body.
class RideSetupTest : public ::testing::Test {
 protected:
  RideSetupTest() {
    // Comes before any setup is built, since RIDE_TARGET refers to its component by name.
    RegisterVRTypes();
    OXR::enabled = true;
    // The animator sits on a child and not on the container itself, so a test can tell whether the
    // IK went to the animator's node or just to the container.
    world.CreateNode("Body", &container).AddComponent<engine::Animator>();
  }
  ~RideSetupTest() override { OXR::enabled = false; }

  // A null bodyContainer leaves the container reference unresolved even when useBodyIK is true.
  // The template text is parsed anew on each call, so setups don't share a template object.
  OXR_RideSetup& Build(const char* targetTemplate, bool useBodyIK, engine::Node* bodyContainer) {
    return AddBeforeWaking<OXR_RideSetup>(world.CreateNode("RideSetup"), [&](OXR_RideSetup& s) {
      s.canvasTargetSetups.push_back(
          {SceneSetupReferenceTo(&mount),
           SceneSetupReferenceTo(&camera.node()),
           std::make_shared<engine::NodeTemplate>(engine::Json::parse(targetTemplate)),
           {},
           false});
      s.useBodyIK = useBodyIK;
      s.roadmoorContainer = SceneSetupReferenceTo(bodyContainer);
    });
  }
  // Counts matches instead of looking for one, since a duplicate left by a second run would go
  // unnoticed by a lookup that stops at the first hit.
  template <class T>
  [[nodiscard]] std::size_t CountUnder(engine::Node& node) {
    std::vector<T*> found;
    node.GetComponentsInChildren(found, true);
    return found.size();
  }

  HeadlessWorld world;
  engine::Camera& camera = world.CreateWith<engine::Camera>("DashCamera");
  engine::Node& mount = world.CreateNode("Mount");
  engine::Node& container = world.CreateNode("Passenger");
};

TEST_F(RideSetupTest, TargetsAndBodyIKAreMadeOnceThoughTheSetupRunsTwice) {
  OXR_RideSetup& setup = Build(RIDE_TARGET, true, &container);
  world.Step();
  // Proves that the setup really ran twice. Without it, the counts of 1 below would say nothing
  // about repeated runs.
  EXPECT_EQ(world.log().Matching("[OXR_Setup] RideSetup FindReferences()").size(), 2u);
  EXPECT_EQ(CountUnder<OXR_CanvasTarget>(mount), 1u);
  ASSERT_TRUE(setup.canvasTargetSetups.front().instantiatedTarget);
  EXPECT_EQ(setup.canvasTargetSetups.front().instantiatedTarget->targetCamera.Get(), &camera);
  EXPECT_EQ(CountUnder<VR_RMRigReferenceAssigner>(container), 1u);
  EXPECT_EQ(CountUnder<engine::FullBodyIK>(container), 1u);
  // The IK has to be on the same node as the animator, not merely somewhere below the container.
  EXPECT_NE(container.GetComponentInChildren<engine::Animator>()->node().GetComponent<engine::FullBodyIK>(),
            nullptr);
}

TEST_F(RideSetupTest, NoBodyIKWhenOffOrUnresolvedAndATemplateWithoutATargetIsReported) {
  Build(RIDE_NOT_A_TARGET, false, &container);
  world.Step();
  EXPECT_EQ(CountUnder<VR_RMRigReferenceAssigner>(container), 0u);
  EXPECT_EQ(CountUnder<engine::FullBodyIK>(container), 0u);
  // One report is expected for the single faulty entry, although the setup looks up its references
  // twice.
  EXPECT_EQ(world.log().Matching("its canvas-target template has no OXR_CanvasTarget").size(), 1u);
  EXPECT_TRUE(mount.children().empty()) << "the copies are removed";

  // Now the IK is wanted but the container can't be resolved. This second setup joins the first in
  // the same world, and the first made no assigner, so the count must still be 0.
  Build(RIDE_TARGET, true, nullptr);
  world.Step();
  EXPECT_EQ(CountUnder<VR_RMRigReferenceAssigner>(container), 0u);
}

TEST(SceneSwitchesTest, TheVREventSystemIsRestoredTheFrameAfterAnIntruder) {
  HeadlessWorld world;
  auto& vrSystem = world.CreateNode("VREventSystem").AddComponent<engine::EventSystem>();
  vrSystem.node().AddComponent<OXR_EventSystem>();
  world.Step();
  // A quiet first step shows that the single warning counted at the end was caused by the
  // intruder.
  EXPECT_FALSE(world.log().Contains("VR Eventsystem was overwritten. Restoring."));
  auto& intruder = world.CreateWith<engine::EventSystem>("FlatEventSystem");
  // A new event system becomes current as soon as it is created, so until the next step the
  // intruder is in charge.
  EXPECT_EQ(engine::EventSystem::current(), &intruder);
  world.Step();
  EXPECT_EQ(engine::EventSystem::current(), &vrSystem);
  EXPECT_FALSE(intruder.node().activeSelf());
  EXPECT_EQ(world.log().Matching("VR Eventsystem was overwritten. Restoring.").size(), 1u);
}

TEST(SceneSwitchesTest, SwitchesActOnTheirPresentationsHalfOnly) {
  for (const bool vr : {false, true}) {
    SCOPED_TRACE(vr);
    HeadlessWorld world;
    OXR::enabled = vr;
    engine::Node& onVR = world.CreateNode("OnVR");
    engine::Node& offVR = world.CreateNode("OffVR");
    engine::Node& onFlat = world.CreateNode("OnFlat");
    // Nodes that are to be switched on start inactive and offVR starts active, so every switch
    // that acts shows up as a change of state.
    onVR.SetActive(false);
    onFlat.SetActive(false);
    int enabled = 0, disabled = 0;
    AddBeforeWaking<OXR_Switch>(world.CreateNode("Switch"), [&](OXR_Switch& s) {
      s.vrEnabled.AddListener(engine::Delegate<void()>::Keyed(&enabled, [&] { ++enabled; }));
      s.vrDisabled.AddListener(engine::Delegate<void()>::Keyed(&disabled, [&] { ++disabled; }));
      s.enableOnVR = {&onVR};
      s.disableOnVR = {&offVR};
      s.enableOnNonVR = {&onFlat};
    });
    // Nothing has been stepped yet, so both the events and the node switches must have happened
    // while the component woke.
    EXPECT_EQ(enabled, vr ? 1 : 0);
    EXPECT_EQ(disabled, vr ? 0 : 1);
    EXPECT_EQ(onVR.activeSelf(), vr);
    EXPECT_EQ(offVR.activeSelf(), !vr);
    EXPECT_EQ(onFlat.activeSelf(), !vr);
  }
  OXR::enabled = false;
}

TEST(SceneSwitchesTest, UIDepthTestAlwaysPassesEveryFrame) {
  HeadlessWorld world;
  auto material = std::make_shared<engine::Material>();
  auto& ui = world.CreateWith<OXR_UI>("UI");
  // The null entry checks that an empty slot in the material list is skipped.
  ui.UIMaterials = {material, nullptr};
  world.Step();
  const int property = engine::Shader::PropertyToID(engine::Shader::UI_DEPTH_TEST_PROPERTY);
  EXPECT_EQ(engine::Shader::GetGlobalInt(property), 8);
  EXPECT_EQ(material->GetInt(engine::Shader::UI_DEPTH_TEST_PROPERTY), 8);
  // Overwriting the global value between two steps shows that it is written again each frame and
  // not just once at the start.
  engine::Shader::SetGlobalInt(property, 4);
  world.Step();
  EXPECT_EQ(engine::Shader::GetGlobalInt(property), 8);
}

TEST(SceneSwitchesTest, TheGliderPathTakesItsVRPositionsWhereItHasThem) {
  HeadlessWorld world;
  OXR::enabled = true;
  auto& spline = world.CreateWith<engine::splines::Spline>("Path");
  std::vector<engine::Ref<engine::Node>> points;
  for (int i = 0; i < 3; ++i) {
    // The points are children of the spline's node, so the local positions compared below are
    // relative to the path.
    engine::Node& point = world.CreateNode("P" + std::to_string(i), &spline.node());
    point.SetLocalPosition({static_cast<float>(i), 0, 0});
    point.AddComponent<engine::splines::SplineControlPoint>();
    points.emplace_back(&point);
  }
  AddBeforeWaking<OXR_SplineModifier>(world.CreateNode("Modifier"), [&](OXR_SplineModifier& m) {
    m.spline = &spline;
    m.nonVRSplinePoints = points;
    // Deliberately one position short. P0 moves to (0, 5, 0) and P1 to (1, 5, 0), while P2 has no
    // counterpart and keeps (2, 0, 0). The mismatch is logged once.
    m.vrSplinePosition = {{0, 5, 0}, {1, 5, 0}};
  });
  EXPECT_EQ(points[1]->localPosition(), engine::Vector3(1, 5, 0));
  EXPECT_EQ(points[2]->localPosition(), engine::Vector3(2, 0, 0));
  EXPECT_TRUE(points[0]->GetComponent<engine::splines::SplineControlPoint>()->automaticTangents);
  EXPECT_EQ(world.log().Matching("has 2 VR positions for 3 control points").size(), 1u);
  EXPECT_EQ(spline.PositionAt(0), engine::Vector3(0, 5, 0)) << "the path recomputed";
  OXR::enabled = false;
}

TEST(SceneKindsTest, EachKindDoesItsOwnPartInItsPresentation) {
  for (const bool vr : {false, true}) {
    SCOPED_TRACE(vr);
    HeadlessWorld world;
    OXR::enabled = vr;
    auto& ui = world.CreateWith<UIManager>("UI");
    auto& markers = world.CreateWith<UI::UIInteractableController>("Markers");
    engine::Node& container = world.CreateNode("XRMarkers");
    auto markerTemplate = std::make_shared<engine::NodeTemplate>(engine::Json::parse(RIDE_NOT_A_TARGET));
    // Both the UI manager and the marker controller already exist here, because the setup hands
    // its container and template to them as it wakes, and in VR only.
    AddBeforeWaking<OXR_Setup_GameScene>(world.CreateNode("GameSetup"), [&](OXR_Setup_GameScene& s) {
      s.interactionMarkerContainer = &container;
      s.xrMarkerTemplate = markerTemplate;
    });
    EXPECT_EQ(ui.OXR_markerContainer.Get(), vr ? &container : nullptr);
    EXPECT_EQ(markers.XRmarkerTemplate, vr ? markerTemplate : nullptr);

    auto& fader = world.CreateWith<OXRScreenFader>("Fader");
    fader.fadeOnStart = false;
    world.Step();
    int other = 0;
    // A fade of zero seconds covers the view at once and leaves a lock held under the address of
    // other. The main menu setup has to clear the view in spite of that lock.
    fader.FadeToColor(0.0f, &other);
    ASSERT_EQ(fader.currentAlpha(), 1.0f);
    world.CreateWith<OXR_Setup_MainMenu>("MenuSetup");
    world.StepSeconds(0.2);
    EXPECT_EQ(fader.currentAlpha(), vr ? 0.0f : 1.0f)
        << "the menu comes up clear in VR, whoever holds the fader";

    // Created before the boot setup, which switches this node off in the flat presentation as soon
    // as it wakes.
    auto& events = world.CreateWith<engine::EventSystem>("BootEvents");
    world.CreateWith<OXR_SceneSetup_Boot>("BootSetup");
    EXPECT_EQ(events.node().activeSelf(), vr) << "the flat game brings its own event system";
  }
  OXR::enabled = false;
}

}  // namespace
}  // namespace Roadmoor::VR
