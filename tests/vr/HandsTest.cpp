/*
 * Checks the hand visuals and controller helpers inside a headless world that the tests advance by
 * frames or seconds. Most tests change a field or hold a button, step the world, then read back
 * material values, layer weights, node states or log text. A held button travels from the scripted
 * gamepad through an action and its reference into the component that was bound to it. Expected
 * numbers depend on how much time has been stepped before them, so adding or removing a step
 * shifts the later expectations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/input/actions/InputActionAsset.h"
#include "engine/input/actions/InputActionReference.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/xr/TrackedHand.h"
#include "vr/OXR_Controller.h"
#include "vr/OXR_GhostHand.h"
#include "tests/vr/HandAnimatorController.h"
#include "vr/OXR_HandAnimation.h"
#include "vr/OXR_MaterialState.h"
#include "vr/OXR_XRController.h"
#include "vr/VR_HandTrackingInfoStorer.h"

namespace Roadmoor::VR {
namespace {

using engine::GamepadControl;
using engine::InputScript;
using engine::actions::InputAction;
using engine::actions::InputActionReference;

// Controller actions bound to gamepad buttons, so that holding a button reads 1.
class HandControls {
 public:
  // The map is enabled while it is still empty, so Bind enables each action that it adds
  // afterwards.
  HandControls() { map->Enable(); }
  void Hold(GamepadControl control) const { InputScript::Hold(control, pad); }
  void Release(GamepadControl control) const { InputScript::Release(control, pad); }
  // The reference carries the asset and two names, not the action itself. The map name written
  // here must therefore stay equal to the one passed to AddActionMap below.
  std::shared_ptr<InputActionReference> Bind(const std::string& name, GamepadControl control) {
    auto action = map->AddAction(name, InputAction::Type::Value);
    action->AddBinding({engine::Control::Of(control), {"Gamepad"}});
    action->Enable();
    auto reference = std::make_shared<InputActionReference>();
    reference->asset = asset;
    reference->actionMap = "Hands";
    reference->actionName = name;
    return reference;
  }

  // Must stay above the map: members are initialised in declaration order, and the map is made
  // from this asset.
  std::shared_ptr<engine::actions::InputActionAsset> asset =
      std::make_shared<engine::actions::InputActionAsset>("Hands");
  std::shared_ptr<engine::actions::InputActionMap> map = asset->AddActionMap("Hands");
  int pad = InputScript::AttachGamepad("Pad", "Gamepad", 3, 0);
};

// A hand mesh whose material starts fully shown.
class GhostHandTest : public ::testing::Test {
 protected:
  // The hand already exists when this body runs, so the mesh can be made its child. Alpha is set
  // to 1 to give every fade a known start, and the world gets one frame before the test body
  // begins.
  GhostHandTest() {
    auto& mesh = world.CreateNode("Mesh", &hand.node()).AddComponent<engine::MeshRenderer>();
    mesh.sharedMaterials.push_back(std::make_shared<engine::Material>());
    mesh.material()->SetFloat("_Alpha", 1.0f);
    hand.meshRenderer = &mesh;
    world.Step();
  }
  [[nodiscard]] float Alpha() { return hand.meshRenderer->material()->GetFloat("_Alpha"); }

  // Declared before the hand because the hand's initialiser creates it in this world.
  engine::testing::HeadlessWorld world;
  OXR_GhostHand& hand = world.CreateWith<OXR_GhostHand>("Hand");
};

// At 0.25 s of a 0.5 s fade the alpha should be near 0.5; the wide bounds leave room for whole
// frames. The second step brings the total to 0.55 s, past the end, where the value must be
// exactly 0 and completion logged once.
TEST_F(GhostHandTest, HidingFadesTheAlphaOutOverItsOwnTime) {
  hand.SetVisible(false);
  EXPECT_TRUE(world.log().Contains("[GhostHand] Start Fade to 0 in 0.5 seconds"));
  EXPECT_FALSE(hand.isVisible);
  world.StepSeconds(0.25);
  EXPECT_GT(Alpha(), 0.3f);
  EXPECT_LT(Alpha(), 0.7f);
  EXPECT_FALSE(world.log().Contains("complete"));
  world.StepSeconds(0.3);
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_EQ(world.log().Matching("[GhostHand] Fading to 0 complete!").size(), 1u);
}

// The first fade is interrupted about half way, with some 0.25 s left. Stepping another 0.5 s
// afterwards would give it time to finish if it were still running, so an alpha of 1 and no
// completion message for 0 show that it was dropped.
TEST_F(GhostHandTest, AFadeOfNoDurationLandsOneFrameLaterAndReplacesTheRunningOne) {
  hand.SetVisible(false);
  world.StepSeconds(0.25);
  hand.FadeVisible(true, 0.0f);
  EXPECT_LT(Alpha(), 1.0f) << "not within the call";
  world.Step();
  EXPECT_EQ(Alpha(), 1.0f);
  world.StepSeconds(0.5);
  EXPECT_EQ(Alpha(), 1.0f) << "the replaced fade does not come back";
  EXPECT_TRUE(world.log().Contains("[GhostHand] Fading to 1 complete!"));
  EXPECT_FALSE(world.log().Contains("[GhostHand] Fading to 0 complete!"));
}

// The request is neither started nor kept for later: a full second after reactivation, twice the
// usual fade time, the alpha is unchanged and nothing has been logged.
TEST_F(GhostHandTest, AFadeAskedForWhileInactiveIsDropped) {
  hand.node().SetActive(false);
  hand.SetVisible(false);
  hand.node().SetActive(true);
  world.StepSeconds(1.0);
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_FALSE(world.log().Contains("[GhostHand]"));
}

// Ghosting writes its own material property and leaves the alpha at 1. Losing focus switches off
// the mesh's node, not the hand's, and regaining it switches that node back on.
TEST_F(GhostHandTest, GhostingAndFocusLeaveTheFadeAlone) {
  hand.SetGhost(0.4f);
  EXPECT_EQ(hand.ghostValue, 0.4f);
  EXPECT_EQ(hand.meshRenderer->material()->GetFloat("_AlphaToRim"), 0.4f);
  EXPECT_EQ(Alpha(), 1.0f);

  world.SetFocus(false);
  EXPECT_FALSE(hand.meshRenderer->node().activeSelf());
  world.SetFocus(true);
  EXPECT_TRUE(hand.meshRenderer->node().activeSelf());
}

// A hand animator with the pose parameters and layers, and its controls on gamepad buttons;
// the trigger is left unbound.
class HandAnimationTest : public ::testing::Test {
 protected:
  HandAnimationTest() {
    const auto controller = Roadmoor::testing::MakeHandAnimatorController();
    engine::Node& node = world.CreateNode("Hand");
    animator = &node.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // The animator and the references are filled in through the callback, so they are in place by
    // the time the component wakes.
    hand = &engine::testing::AddBeforeWaking<OXR_HandAnimation>(node, [&](OXR_HandAnimation& h) {
      h.m_animator = animator;
      h.gripButton = controls.Bind("Grip", GamepadControl::Action1);
      h.triggerTouchButton = controls.Bind("TriggerTouch", GamepadControl::Action2);
      h.primaryButton = controls.Bind("Primary", GamepadControl::Action3);
      h.secondaryButton = controls.Bind("Secondary", GamepadControl::Action4);
      h.stickButton = controls.Bind("Stick", GamepadControl::Action5);
    });
    world.Step();
  }
  // Both tests end with a button still held, Action1 in one and Action2 in the other. Releasing
  // all five here keeps that state from reaching the next test.
  ~HandAnimationTest() override {
    for (auto control : {GamepadControl::Action1, GamepadControl::Action2, GamepadControl::Action3,
                         GamepadControl::Action4, GamepadControl::Action5})
      controls.Release(control);
  }

  engine::testing::HeadlessWorld world;
  HandControls controls;
  engine::Animator* animator = nullptr;
  OXR_HandAnimation* hand = nullptr;
};

// With the default smoothing a pose moves a quarter of its range per frame, so grip reads 0.25,
// 0.5, 0.75, 1 and then stays at 1. Quarters are exact in binary floating point, which is why the
// vectors can be compared for equality.
TEST_F(HandAnimationTest, PosesFollowTheirReadingsOverFourFrames) {
  EXPECT_EQ(hand->pointLayerIndex(), 1);
  EXPECT_EQ(hand->thumbLayerIndex(), 2);
  EXPECT_EQ(animator->GetLayerWeight(2), 1.0f) << "untouched";
  hand->triggerState = 0.5f;
  controls.Hold(GamepadControl::Action1);
  std::vector<float> flex;
  for (int frame = 0; frame < 5; ++frame) {
    world.Step();
    flex.push_back(animator->GetFloat("Flex"));
  }
  EXPECT_EQ(flex, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
  EXPECT_EQ(hand->triggerState, 0.5f) << "no trigger action: no reading, the pose holds";

  // Each of the three thumb buttons drives the same layer, and inversely: touching lowers its
  // weight from 1 to 0. The four frames after release bring it back to 1, so that the next button
  // starts from the same place.
  for (auto thumb : {GamepadControl::Action3, GamepadControl::Action4, GamepadControl::Action5}) {
    SCOPED_TRACE(static_cast<int>(thumb));
    controls.Hold(thumb);
    std::vector<float> weights;
    for (int frame = 0; frame < 4; ++frame) {
      world.Step();
      weights.push_back(animator->GetLayerWeight(2));
    }
    EXPECT_EQ(weights, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    controls.Release(thumb);
    world.Step(4);
    EXPECT_EQ(animator->GetLayerWeight(2), 1.0f);
  }
}

// The point layer reaches its target in the first frame instead of after four. Three frames are
// stepped in all, yet the warning is expected once.
TEST_F(HandAnimationTest, NoFramesToSmoothOverFollowsAtOnceWithOneWarning) {
  hand->anim_frames = 0;
  controls.Hold(GamepadControl::Action2);
  world.Step();
  EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
  world.Step(2);
  EXPECT_EQ(world.log().Matching("anim_frames is not above 0").size(), 1u);
}

// The countdown runs from the release, not the press: after 2 s held and 9.8 s released the hint
// is still shown, 11.8 s after it was pressed. Another 0.3 s makes 10.1 s since release, and it
// hides.
TEST(HandPiecesTest, AControllerHintShowsWhileHeldAndHidesTenSecondsAfterRelease) {
  engine::testing::HeadlessWorld world;
  HandControls controls;
  engine::Node& hint = world.CreateNode("Hint");
  auto& controller = engine::testing::AddBeforeWaking<OXR_Controller>(
      world.CreateNode("Controller"), [&](OXR_Controller& c) {
        c.controllerAction = controls.Bind("Menu", GamepadControl::Action6);
        c.sceneNodeToDisable = &hint;
      });
  // The hint starts out active and hides by itself after ten seconds without a press, which gives
  // the hold below something to change.
  world.StepSeconds(10.1);
  EXPECT_FALSE(hint.activeSelf());
  controls.Hold(GamepadControl::Action6);
  world.Step();
  EXPECT_TRUE(hint.activeSelf()) << "in the frame it is performed";
  world.StepSeconds(2);
  controls.Release(GamepadControl::Action6);
  world.StepSeconds(9.8);
  EXPECT_TRUE(hint.activeSelf());
  EXPECT_FALSE(controller.isPerforming);
  world.StepSeconds(0.3);
  EXPECT_FALSE(hint.activeSelf());
}

TEST(HandPiecesTest, TheXRControllerUpdatesLateAndPointerPosesMoveIntoTheRig) {
  engine::testing::HeadlessWorld world;
  auto& controller = world.CreateWith<OXR_XRController>("Controller");
  world.Step(2);
  EXPECT_EQ(controller.updateCount(), 2);
  EXPECT_EQ(controller.lastUpdatePhase(),
            engine::xr::interaction::ActionBasedController::UpdatePhase::LateUpdate);

  // The tracked hand points at the pose, but it is the pose's parent that should move under the
  // rig.
  engine::Node& runtime = world.CreateNode("HandRuntime");
  runtime.SetPosition({5, 0, 0});
  engine::Node& pose = world.CreateNode("PointerPose", &runtime);
  pose.SetLocalPosition({0, 1, 0});
  auto& tracked = world.CreateWith<engine::xr::TrackedHand>("LeftTrackedHand");
  tracked.pointerPose = &pose;
  auto& storer = engine::testing::AddBeforeWaking<VR_HandTrackingInfoStorer>(
      world.CreateNode("Rig"), [&](VR_HandTrackingInfoStorer& s) { s.leftHand = &tracked; });
  // The rig is moved off the origin so that the two ways of reparenting differ: keeping the local
  // pose leaves (5, 0, 0), while keeping the world position would give (5, 0, -2).
  storer.node().SetPosition({0, 0, 2});
  world.Step();
  EXPECT_EQ(runtime.parent(), &storer.node());
  EXPECT_EQ(runtime.localPosition(), engine::Vector3(5, 0, 0)) << "its local pose kept";
}

// The arguments are the state left, the state entered, the renderer to write to and the progress
// from 0 to 1. At 0.5 a rim power going from 1 to 3 reads 2.
TEST(HandPiecesTest, MaterialStatesInterpolateBetweenStatesOfTheirOwnKind) {
  engine::testing::HeadlessWorld world;
  auto& renderer = world.CreateWith<engine::MeshRenderer>("Hand");
  auto worn = std::make_shared<engine::Material>();
  renderer.sharedMaterials.push_back(worn);
  OXR_HandMaterialState normal, glowing;
  normal.isDefaultState = true;
  normal.material = std::make_shared<engine::Material>();
  normal.rimPower = 1.0f;
  glowing.rimPower = 3.0f;
  glowing.rimColor = {1, 1, 1, 1};

  normal.SetInterpolatedValues(&normal, &glowing, renderer, 0.0f);
  EXPECT_EQ(renderer.sharedMaterials.front(), normal.material) << "leaving the default takes its material";
  normal.SetInterpolatedValues(&normal, &glowing, renderer, 0.5f);
  EXPECT_EQ(renderer.material()->GetFloat("_RimPower"), 2.0f);
  EXPECT_EQ(renderer.material()->GetColor("_RimColor"), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
  // The first call replaced the worn material, so it is put back; otherwise the check on arrival
  // would pass without any change.
  renderer.sharedMaterials.front() = worn;
  glowing.SetInterpolatedValues(&glowing, &normal, renderer, 1.0f);
  EXPECT_EQ(renderer.sharedMaterials.front(), normal.material)
      << "arriving at the default takes its material";

  // At a quarter of the way the alpha has gone from 1 towards 0 and reads 0.75, while the rim
  // amount has gone from 0 towards 1 and reads 0.25.
  OXR_VRHandMaterialState shown, ghost;
  shown.alpha = 1.0f;
  ghost.rimAmount = 1.0f;
  shown.SetInterpolatedValues(&shown, &ghost, renderer, 0.25f);
  EXPECT_EQ(renderer.material()->GetFloat("_Alpha"), 0.75f);
  EXPECT_EQ(renderer.material()->GetFloat("_AlphaToRim"), 0.25f);
  // The target is a state of the other type, so the alpha is left alone: 0.75 is simply what the
  // previous call wrote.
  shown.SetInterpolatedValues(&shown, &normal, renderer, 1.0f);
  EXPECT_EQ(renderer.material()->GetFloat("_Alpha"), 0.75f) << "a state of another kind counts as none";
}

}  // namespace
}  // namespace Roadmoor::VR
