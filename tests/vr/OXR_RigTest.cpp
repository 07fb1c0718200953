/*
 * Checks the VR rig from creation to use: its initialisation, the takeover by a scene camera and
 * the release, the mapping of poses between the scene and UI cameras, and the fading and layers of
 * the hands. Creating a rig does not put it in use; Init does, by setting the static rig that
 * static calls and hand changes work on. An override then replaces the static camera until the
 * same camera is released. The remaining tests cover the helpers around the rig, namely camera
 * tracking, layers, the mover, collisions and the binding of the body. The VR flag and the static
 * rig are globals, so tests that set them also put them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/FullBodyIK.h"
#include "engine/app/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/xr/TrackedPoseDriver.h"
#include "engine/xr/XRManagement.h"
#include "tests/vr/XRLayers.h"
#include "vr/OXR.h"
#include "vr/OXR_CameraOffsetTransform.h"
#include "vr/OXR_RIgMover.h"
#include "vr/OXR_Rig.h"
#include "vr/OXR_RigOverride.h"
#include "vr/OXR_Utils.h"
#include "vr/RuntimeConfig.h"
#include "vr/VR_BodyIK.h"
#include "vr/VR_RMRigReferenceAssigner.h"
#include "vr/VR_RigCollisionChanger.h"

namespace Roadmoor::VR {
namespace {

using engine::Vector3;
using engine::testing::HeadlessWorld;

// A rig in VR as the start-up scene holds it: static and UI cameras, a rig root, two hands,
// the black box.
class RigTest : public ::testing::Test {
 protected:
  // The flag goes on before the rig is made, because a rig created with the flag off switches its
  // own node off. The layers are defined first so that moving the hands has named layers to use.
  RigTest() {
    engine::LayerMask::Define(LAYER_2D, "XR2D");
    engine::LayerMask::Define(LAYER_3D, "XR3D");
    OXR::enabled = true;
    rig = &world.CreateWith<OXR_Rig>("Rig");
    rig->isStaticRig = true;
    rig->staticCamera = &world.CreateNode("StaticCamera", &rig->node()).AddComponent<engine::Camera>();
    rig->staticUICamera = &world.CreateNode("UICamera", &rig->node()).AddComponent<engine::Camera>();
    rig->rigRoot = &world.CreateNode("RigRoot");
    rig->origRigRoot = &world.CreateNode("OrigRigRoot");
    for (const char* name : {"LeftHand", "RightHand"}) {
      auto& hand = world.CreateNode(name, &rig->node()).AddComponent<OXR_GhostHand>();
      // An inactive child on each hand, so the layer tests can check that switched-off descendants
      // are reached too.
      world.CreateNode("Finger", &hand.node()).SetActive(false);
      rig->hands.emplace_back(&hand);
    }
    rig->blackBackgroundBox = &world.CreateWith<OXRBlackBackgroundBox>("Box");
  }
  ~RigTest() override {
    OXR::enabled = false;
    OXR_Rig::staticRig = nullptr;
  }
  // The camera's node has no parent, so its position and rotation, given in degrees, are world
  // values unaffected by the rig.
  engine::Camera& SceneCamera(const Vector3& at, const Vector3& degrees = Vector3(0.0f)) {
    auto& camera = world.CreateNode("SceneCamera").AddComponent<engine::Camera>();
    camera.node().SetPosition(at);
    camera.node().SetRotation(engine::QuaternionEuler(degrees));
    return camera;
  }

  HeadlessWorld world;
  OXR_Rig* rig = nullptr;
};

TEST_F(RigTest, InitSnapshotsTheStaticCameraAndRegistersTheRigAndItsHands) {
  EXPECT_FALSE(OXR_Rig::staticRig) << "only Init sets the rig in use";
  rig->rigRoot->SetPosition({1, 2, 3});
  rig->staticCamera->clearFlags = engine::CameraClearFlags::SolidColor;
  rig->staticCamera->cullingMask = 0x5;
  rig->staticCamera->depth = 7;
  // Switched off on purpose: Init has to bring the node back on itself.
  rig->node().SetActive(false);
  rig->Init();
  EXPECT_EQ(OXR_Rig::staticRig.Get(), rig);
  EXPECT_TRUE(rig->node().activeSelf());
  // Init copies the position of the rig root into origRigRoot, which keeps the starting place when
  // the rig root is moved later.
  EXPECT_EQ(rig->origRigRoot->position(), Vector3(1, 2, 3));
  EXPECT_EQ(world.log().Matching("Orig RigRoot pos: (1.00, 2.00, 3.00)").size(), 1u);
  EXPECT_EQ(world.log().Matching("[OXR] Set staticRig to this.").size(), 1u);
  // The snapshot holds the static camera's values from the moment of Init. They are what the
  // release of an override puts back, so a change made to the camera before Init becomes part of
  // the original state.
  EXPECT_EQ(rig->cameraOriginalSettings.ClearFlags, engine::CameraClearFlags::SolidColor);
  EXPECT_EQ(rig->cameraOriginalSettings.CullingMask, 0x5);
  EXPECT_EQ(rig->cameraOriginalSettings.Depth, 7.0f);
  ASSERT_EQ(rig->blackBackgroundBox->originalRenderQueues().size(), 2u) << "the hands stay in front of the box";
  EXPECT_EQ(rig->blackBackgroundBox->originalRenderQueues()[0].node.Get(), &rig->hands[0]->node());

  OXR::enabled = false;
  auto& flat = world.CreateWith<OXR_Rig>("FlatRig");
  EXPECT_FALSE(flat.node().activeSelf()) << "a flat screen keeps its rig off";
  flat.isStaticRig = true;
  // With the flag off Init must not replace the rig in use, even for a rig marked as static. This
  // one has no cameras or hands set.
  flat.Init();
  EXPECT_EQ(OXR_Rig::staticRig.Get(), rig);
}

TEST(OXR_RigCreation, HandsFadeOutAndAFlatRigSwitchesItselfOff) {
  for (const bool vr : {false, true}) {
    SCOPED_TRACE(vr);
    HeadlessWorld world;
    OXR::enabled = vr;
    engine::Node& holder = world.CreateNode("Holder");
    // Keeps the hand and the rig asleep until the hand is in the rig's list; the rig fades its
    // hands out when it wakes, and an empty list would leave nothing to fade.
    holder.SetActive(false);
    auto& hand = world.CreateNode("Hand", &holder).AddComponent<OXR_GhostHand>();
    auto& rig = world.CreateNode("Rig", &holder).AddComponent<OXR_Rig>();
    rig.hands.emplace_back(&hand);
    holder.SetActive(true);
    EXPECT_EQ(rig.node().activeSelf(), vr);
    // The hand counts as hidden at once, while its alpha needs the whole fade to reach 0. The hand
    // is beside the rig and not below it, so it stays active even when the flat rig turns its own
    // node off.
    EXPECT_FALSE(hand.isVisible);
    world.Step(38);
    EXPECT_EQ(hand.alpha(), 0.0f);
    EXPECT_FALSE(OXR_Rig::staticRig);
  }
  OXR::enabled = false;
}

TEST_F(RigTest, TheConfiguredColourSpaceReachesAnInitialisedHeadsetEveryFrame) {
  // The configuration keeps a plain pointer to it, so it has to outlive this test body.
  static engine::testing::CrashingFileSystem disk;
  engine::ApplicationConfig config{.commandLine = {"--data-dir", "/data"}, .fileSystem = &disk};
  config.device.headsetPresent = true;
  config.device.xrRunningAtStart = true;
  std::string error;
  ASSERT_TRUE(engine::Application::Configure(std::move(config), error)) << error;
  // Takes over the device configured above, where XR already runs. The colour space is sent only
  // to an initialised headset.
  engine::xr::XRManagement::ResetToDevice();
  auto runtime = std::make_shared<Cindervale::RuntimeConfig>();
  runtime->headsetColorSpace = engine::xr::HeadsetColorSpace::Rec2020;
  Cindervale::RuntimeConfig::staticInstance = runtime;

  rig->Init();
  EXPECT_EQ(engine::xr::XRDisplay::colorSpace(), engine::xr::HeadsetColorSpace::Unmanaged) << "it waits a frame";
  world.Step();
  EXPECT_EQ(engine::xr::XRDisplay::colorSpace(), engine::xr::HeadsetColorSpace::Rec2020);
  // Changing the field on the published asset is enough: the next frame reads it again without
  // another call to Init.
  runtime->headsetColorSpace = engine::xr::HeadsetColorSpace::P3;
  world.Step();
  EXPECT_EQ(engine::xr::XRDisplay::colorSpace(), engine::xr::HeadsetColorSpace::P3);

  // The published asset, the XR manager and the display's colour space are all process-wide.
  // Without these lines the following tests would start with an initialised headset and the P3
  // setting.
  Cindervale::RuntimeConfig::staticInstance = nullptr;
  engine::xr::XRManagement::Manager().DeinitializeLoader();
  engine::xr::XRDisplay::SetColorSpace(engine::xr::HeadsetColorSpace::Unmanaged);
}

// A point is taken into the scene camera's space and placed at the same offset from the UI camera.
// The scene camera is at x = 10 looking along x, so (30, 0, 0) is 20 m ahead; the limit cuts that
// to 15, giving (0, 1.5, 15).
TEST_F(RigTest, PositionsAndRotationsMapFromTheSceneCameraToTheUICamera) {
  rig->Init();
  rig->staticUICamera->node().SetPosition({0, 1.5f, 0});
  engine::Camera& scene = SceneCamera({10, 0, 0}, {0, 90, 0});  // looks along +x
  rig->EnableOverride(&scene);
  struct Case {
    std::string name;
    Vector3 world;  // around the scene camera
    bool limit;
    Vector3 mapped;  // around the UI camera
    Vector3 back;    // mapped back, unlimited
  };
  // The limit loses information: 15 m ahead maps back to x = 10 + 15 = 25 and not to 30. In the
  // last row the camera's right is -z, so -0.3 in z becomes 0.3 in x, and 2 m is too near for the
  // limit to matter.
  const std::vector<Case> cases = {
      {"20 m ahead, limited", {30, 0, 0}, true, {0, 1.5f, 15}, {25, 0, 0}},
      {"20 m ahead, unlimited", {30, 0, 0}, false, {0, 1.5f, 20}, {30, 0, 0}},
      {"2 m ahead and 0.3 m right", {12, 0, -0.3f}, true, {0.3f, 1.5f, 2}, {12, 0, -0.3f}},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(glm::distance(rig->TransformPosition(c.world, c.limit), c.mapped), 0.0f, 1e-4f) << c.name;
    // Starts from the expected mapped point and not from the result above, so an error in one
    // direction cannot hide one in the other.
    EXPECT_NEAR(glm::distance(rig->InverseTransformPosition(c.mapped, false), c.back),
                0.0f, 1e-3f)
        << c.name << " back";
  }
  const engine::Quaternion facingScene = engine::QuaternionEuler({0, 90, 0});
  // A rotation equal to the scene camera's own becomes the UI camera's, which is unrotated here,
  // so all the angles come out as 0.
  EXPECT_NEAR(glm::length(engine::EulerAngles(rig->TransformRotation(facingScene))), 0.0f, 1e-3f);

  // The point (14, 0, 0) is 4 units ahead of the camera; divided by the scale of 2 that is 2 units
  // in front of the UI camera.
  scene.node().SetLocalScale(Vector3(2.0f));
  EXPECT_NEAR(glm::distance(rig->TransformPosition({14, 0, 0}, false), Vector3(0, 1.5f, 2)), 0.0f, 1e-4f)
      << "the scene camera's scale is undone";
  // With either camera null there is nothing to map between, and both functions return their input
  // unchanged.
  EXPECT_EQ(OXR_Rig::TransformPosition(nullptr, &scene, {1, 2, 3}, true, 1), Vector3(1, 2, 3));
  EXPECT_EQ(OXR_Rig::TransformRotation(&scene, nullptr, facingScene), facingScene);
}

TEST_F(RigTest, AnOverrideCameraTakesOverAndItsReleaseRestoresTheStaticCamera) {
  for (const bool useSettings : {true, false}) {
    SCOPED_TRACE(useSettings);
    rig->useCameraSettingsOverride = useSettings;
    // Set again in each round, before Init takes its snapshot, so both rounds start from the same
    // static camera.
    rig->staticCamera->clearFlags = engine::CameraClearFlags::Skybox;
    rig->staticCamera->cullingMask = -1;
    rig->staticCamera->depth = 0;
    rig->staticCamera->nearClipPlane = 0.05f;
    rig->staticCamera->farClipPlane = 300;
    // Applied to the static camera while an override is active, provided useCameraSettingsOverride
    // is on. It then clears depth only and draws just the 2D layer.
    rig->cameraOverrideSettings = {engine::CameraClearFlags::Depth, 1 << LAYER_2D, -100};
    rig->Init();
    engine::Camera& scene = SceneCamera({0, 0, 0});
    engine::Camera& other = SceneCamera({0, 0, 0});

    rig->EnableOverride(&scene);
    EXPECT_EQ(rig->currentCamera(), &scene);
    EXPECT_EQ(rig->blackBackgroundBox->activeCamera.Get(), &scene.node());
    EXPECT_EQ(rig->staticCamera->enabled(), useSettings) << "without the settings the static camera goes off";
    if (useSettings) {
      EXPECT_EQ(rig->staticCamera->clearFlags, engine::CameraClearFlags::Depth);
      EXPECT_EQ(rig->staticCamera->cullingMask, 1 << LAYER_2D);
      EXPECT_EQ(rig->staticCamera->depth, -100.0f);
      // With the settings on, the scene camera takes over the static camera's clip planes. Without
      // them it keeps its own, hence the 0.3 below.
      EXPECT_EQ(scene.nearClipPlane, 0.05f);
      EXPECT_EQ(scene.farClipPlane, 300.0f);
    } else {
      EXPECT_EQ(scene.nearClipPlane, 0.3f);
    }

    // A release has to name the camera that is in control. Otherwise a camera that goes away late
    // could end an override that a newer one has already taken.
    rig->DisableOverride(&other);
    EXPECT_EQ(rig->currentOverride(), &scene) << "another camera changes nothing";
    rig->DisableOverride(&scene);
    EXPECT_EQ(rig->currentCamera(), rig->staticCamera.Get());
    EXPECT_EQ(rig->blackBackgroundBox->activeCamera.Get(), &rig->staticCamera->node());
    EXPECT_TRUE(rig->staticCamera->enabled());
    // The values come from the snapshot made in Init, not from the override settings. In the
    // second round the camera mainly needs to be switched on again.
    EXPECT_EQ(rig->staticCamera->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_EQ(rig->staticCamera->cullingMask, -1);
    EXPECT_EQ(rig->staticCamera->depth, 0.0f);
  }
}

TEST_F(RigTest, ARigOverrideComponentSetsUpTrackingAndReleasesOnlyItsOwnCamera) {
  rig->Init();
  engine::Camera& scene = SceneCamera({1, 2, 3});
  auto& over = world.CreateNode("Override").AddComponent<OXR_RigOverride>();
  // Enabling the component is what registers its camera, so it is turned off while the fields are
  // filled and then turned on with both in place.
  over.SetEnabled(false);
  over.camera = &scene;
  over.setupTracking = true;
  over.SetEnabled(true);
  EXPECT_EQ(rig->currentOverride(), &scene);
  EXPECT_TRUE(scene.GetComponent<engine::xr::TrackedPoseDriver>());
  // Disabling gives the rig back to its static camera, so the component has to stay enabled for as
  // long as the override should last.
  over.SetEnabled(false);
  EXPECT_EQ(rig->currentOverride(), nullptr);
}

// A new node is put between the car and the camera and takes over the camera's local pose. The
// camera's own local position becomes zero, which leaves its local pose free for the tracking
// driver while its world pose stays the same.
TEST(OXR_Utils, ACameraBecomesTrackableOnceAndKeepsItsWorldPose) {
  HeadlessWorld world;
  engine::Node& car = world.CreateNode("Car");
  car.SetPosition({5, 0, 0});
  car.SetLocalEulerAngles({0, 30, 0});
  engine::Node& camera = world.CreateNode("Dash", &car);
  camera.SetLocalPosition({0, 1.2f, 0.4f});
  camera.SetLocalEulerAngles({0, 20, 0});
  camera.AddComponent<engine::PostProcessLayer>();
  const Vector3 position = camera.position();
  const engine::Quaternion rotation = camera.rotation();

  OXR_Utils::MakeCameraTrackableAtCurrentPosition(camera);
  // The second call has to change nothing. Another wrapper would show up as a different parent
  // chain and another driver in the component count.
  OXR_Utils::MakeCameraTrackableAtCurrentPosition(camera);
  world.Step();
  engine::Node* parent = camera.parent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->name(), "OXR_CamParent.Dash");
  EXPECT_EQ(parent->parent(), &car);
  EXPECT_EQ(car.childCount(), 1u) << "one parent only";
  EXPECT_TRUE(parent->GetComponent<OXR_CameraOffsetTransform>());
  EXPECT_NEAR(glm::distance(camera.position(), position), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(camera.rotation(), rotation), 1.0f, 1e-5f);
  EXPECT_EQ(camera.localPosition(), Vector3(0.0f));
  EXPECT_FALSE(camera.GetComponent<engine::PostProcessLayer>());
  EXPECT_EQ(camera.GetComponents<engine::xr::TrackedPoseDriver>().size(), 1u);

  engine::Node& tracked = world.CreateNode("Tracked");
  tracked.AddComponent<engine::xr::TrackedPoseDriver>();
  // An existing driver marks a node as tracked, so no parent is inserted above it.
  OXR_Utils::MakeCameraTrackableAtCurrentPosition(tracked);
  EXPECT_EQ(tracked.parent(), nullptr) << "a tracked camera is left untouched";

  auto& offset = *parent->GetComponent<OXR_CameraOffsetTransform>();
  // The parent starts with the 20 degrees it took from the camera, so two turns of 45 bring its
  // local yaw to 20 + 90 = 110, while offsetAngle counts only the 90.
  offset.Rotate(45);
  offset.Rotate(45);
  EXPECT_EQ(offset.offsetAngle, 90.0f);
  EXPECT_NEAR(parent->localEulerAngles().y, 110.0f, 1e-3f);
  // The reset brings the local rotation to zero and not back to the 20 degrees that the parent
  // started with.
  offset.ResetOffsetangle();
  EXPECT_EQ(offset.offsetAngle, 0.0f);
  EXPECT_NEAR(glm::length(parent->localEulerAngles()), 0.0f, 1e-3f);
}

// An inactive node ends the walk unless inactive ones are included. "Below" is switched on itself
// but hangs under "Off", so it keeps layer 0 together with it.
TEST(OXR_Utils, ForceLayerReachesInactiveNodesOnlyWhenAsked) {
  HeadlessWorld world;
  for (const bool includeInactive : {false, true}) {
    engine::Node& root = world.CreateNode("Root");
    engine::Node& off = world.CreateNode("Off", &root);
    engine::Node& below = world.CreateNode("Below", &off);
    off.SetActive(false);
    OXR_Utils::ForceLayer(root, 5, includeInactive);
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(off.layer(), includeInactive ? 5 : 0);
    EXPECT_EQ(below.layer(), includeInactive ? 5 : 0);
  }
}

TEST_F(RigTest, TheMoverCarriesTheRigRootOnlyWithAMarkedOverrideCamera) {
  rig->Init();
  auto& mover = world.CreateWith<OXR_RIgMover>("Mover");
  mover.rigRoot = rig->rigRoot;
  mover.moveRigToOverrideCams = true;
  engine::Node& carrier = world.CreateNode("Carrier");
  carrier.SetPosition({3, 0, 4});
  carrier.SetLocalEulerAngles({0, 90, 0});
  auto& camera = world.CreateNode("Camera", &carrier).AddComponent<engine::Camera>();
  // The marker component on the camera is what allows the mover to act; moveRigToOverrideCams
  // alone is not enough. The camera has no offset from its carrier, so the rig root ends at (3, 0,
  // 4), turned by 90 degrees.
  camera.node().AddComponent<OXR_RigPositionOverride>();
  rig->EnableOverride(&camera);
  world.Step();
  EXPECT_EQ(rig->rigRoot->position(), Vector3(3, 0, 4));
  EXPECT_NEAR(rig->rigRoot->eulerAngles().y, 90.0f, 1e-3f);
  // Hangs on the same carrier at the same place, so the missing marker is the only difference that
  // can send the rig root back.
  auto& unmarked = world.CreateNode("Unmarked", &carrier).AddComponent<engine::Camera>();
  rig->EnableOverride(&unmarked);
  world.Step();
  EXPECT_EQ(rig->rigRoot->position(), Vector3(0.0f)) << "back at the origin the first frame without the marker";
  EXPECT_NEAR(glm::dot(rig->rigRoot->rotation(), engine::QuaternionIdentity()), 1.0f, 1e-6f);
}

TEST_F(RigTest, HandsFadeAndMoveLayersOnTheRigInUse) {
  rig->Init();
  rig->SetHandsActive(false);
  world.Step(38);  // over the hands' own half second
  EXPECT_EQ(rig->hands[0]->alpha(), 0.0f);

  OXR::enabled = false;  // a second rig, never in use
  auto& other = world.CreateWith<OXR_Rig>("OtherRig");
  other.node().SetActive(true);
  auto& otherHand = world.CreateNode("OtherHand", &other.node()).AddComponent<OXR_GhostHand>();
  other.hands.emplace_back(&otherHand);
  // Called on a rig that is not in use, this still moves the hands of the rig in use to the 2D
  // layer, but it does not make them visible. The layer change goes through the static rig and the
  // fade does not.
  other.FadeHandsActive(true, 0.5f);
  EXPECT_EQ(rig->hands[0]->node().layer(), LAYER_2D) << "the hands of the rig in use";
  EXPECT_EQ(rig->hands[0]->node().GetChild(0)->layer(), LAYER_2D) << "inactive descendants too";
  EXPECT_EQ(otherHand.node().layer(), 0);
  EXPECT_FALSE(rig->hands[0]->isVisible) << "the rig in use keeps its hands hidden";

  // The fade takes 0.5 s. After 18 frames it is about halfway, and 20 more carry it past the end,
  // where alpha stays at 1.
  rig->FadeHandsActive(true, 0.5f);
  world.Step(18);
  EXPECT_NEAR(rig->hands[0]->alpha(), 0.5f, 0.05f);
  world.Step(20);
  EXPECT_EQ(rig->hands[0]->alpha(), 1.0f);
  // A static call, so it works on the hands of the rig in use; the inactive finger of the second
  // hand moves along with them.
  OXR_Rig::HandTo3D();
  EXPECT_EQ(rig->hands[1]->node().GetChild(0)->layer(), LAYER_3D);
}

TEST_F(RigTest, InteractionNodesComeBackOnTheNextFrame) {
  rig->Init();
  engine::Node& pointer = world.CreateNode("Pointer");
  rig->interactionSceneNodes.emplace_back(&pointer);
  rig->ToggleInteraction(false);
  EXPECT_FALSE(pointer.activeSelf());
  EXPECT_FALSE(rig->IsInteractionEnabled());
  // The node is switched on behind the rig's back. As interaction is already off, the repeated
  // call returns without touching the nodes, and the pointer stays on.
  pointer.SetActive(true);
  rig->ToggleInteraction(false);
  EXPECT_TRUE(pointer.activeSelf()) << "no change of state, no change of nodes";
  // Switched off by hand, so that the check after the step shows the rig itself turning it on.
  // Switching interaction off lasts until the next frame, which restores it without another call.
  pointer.SetActive(false);
  world.Step();
  EXPECT_TRUE(pointer.activeSelf());
  EXPECT_TRUE(rig->IsInteractionEnabled());
}

TEST(VR_RigCollisionChanger, HandsIgnoreEveryLayerButTheGrabbableOne) {
  HeadlessWorld world;
  auto& changer = world.CreateWith<VR_RigCollisionChanger>("Hands");
  changer.DeactivateCollision();
  // Goes through all 32 layers, the hands' own layer 13 included. Only the pair 13 and 14 may
  // still collide after the deactivation, and the activation clears every one of the ignored
  // pairs.
  for (int layer = 0; layer < 32; ++layer)
    EXPECT_EQ(engine::Physics::GetIgnoreLayerCollision(13, layer), layer != 14) << layer;
  changer.ActivateCollision();
  for (int layer = 0; layer < 32; ++layer) EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(13, layer)) << layer;
}

TEST(VR_RMRigReferenceAssigner, BindsTheBodyToTheRigAndSetsTheSolver) {
  HeadlessWorld world;
  auto& holder = world.CreateWith<VR_BodyIKReferenceHolder>("RigTargets");
  // The holder's five targets live at the rig. The loop goes over the addresses of its fields, so
  // that each field receives a node of its own.
  for (auto* target : {&holder.leftHandTarget, &holder.leftWristBender, &holder.rightHandTarget,
                       &holder.rightWristBender, &holder.headTarget})
    *target = &world.CreateNode("Target");
  engine::Node& container = world.CreateNode("Passenger");
  auto& assigner = world.CreateNode("Assigner", &container).AddComponent<VR_RMRigReferenceAssigner>();
  auto& solver = world.CreateNode("Body", &assigner.node()).AddComponent<engine::FullBodyIK>();
  solver.node().SetPosition({0, 1, 0});
  // The return type is written out because a plain auto would drop the reference and try to copy
  // the node. Each mark gets one child, and for the feet that first child becomes the bend goal of
  // the leg.
  auto mark = [&](const char* name, VR_BodyIKTarget::Type type) -> engine::Node& {
    auto& target = world.CreateNode(name, &container).AddComponent<VR_BodyIKTarget>();
    target.type = type;
    world.CreateNode("Bend", &target.node());
    return target.node();
  };
  engine::Node& pelvis = mark("Pelvis", VR_BodyIKTarget::Type::Pelvis);
  engine::Node& leftFoot = mark("LeftFoot", VR_BodyIKTarget::Type::LeftFoot);
  engine::Node& rightFoot = mark("RightFoot", VR_BodyIKTarget::Type::RightFoot);
  // The binding happens in this frame, after the holder, the solver and all three marks exist.
  world.Step();

  EXPECT_EQ(solver.leftArm.target, holder.leftHandTarget);
  EXPECT_EQ(solver.rightArm.bendGoal, holder.rightWristBender);
  EXPECT_EQ(solver.spine.headTarget, holder.headTarget);
  EXPECT_EQ(solver.spine.pelvisTarget.Get(), &pelvis);
  EXPECT_EQ(solver.leftLeg.target.Get(), &leftFoot);
  EXPECT_EQ(solver.leftLeg.bendGoal.Get(), leftFoot.GetChild(0));
  EXPECT_EQ(solver.rightLeg.bendGoal.Get(), rightFoot.GetChild(0));
  EXPECT_TRUE(solver.plantFeet);
  EXPECT_EQ(solver.spine.pelvisRotationWeight, 0.8f);
  EXPECT_EQ(solver.spine.neckStiffness, 0.315f);
  EXPECT_EQ(solver.spine.maintainPelvisPosition, 0.95f);
  EXPECT_EQ(solver.rightArm.bendGoalWeight, 0.6f);
  EXPECT_EQ(solver.leftLeg.bendGoalWeight, 0.7f);
  EXPECT_EQ(solver.rightLeg.positionWeight, 1.0f);
  EXPECT_EQ(solver.locomotion.weight, 1.0f);
  // The body is lowered by 0.58 from where it stood: it starts at y = 1 and ends at 0.42.
  EXPECT_NEAR(solver.node().position().y, 1.0f - 0.58f, 1e-6f);

  // Removed first, so that the second assigner finds neither a holder nor a solver. Both gaps
  // together give a single warning, and nothing is bound.
  engine::Object::Destroy(&holder.node());
  world.Step();
  world.CreateNode("Lonely").AddComponent<VR_RMRigReferenceAssigner>();
  world.Step();
  EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 1) << "no solver, no holder: one warning";
}

}  // namespace
}  // namespace Roadmoor::VR
