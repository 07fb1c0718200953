/*
 * Checks snap turning and the recentring of the VR rig. Both act on the yaw offset node between
 * the static rig and its camera, which the shared base fixture builds and publishes. The turning
 * tests push the snapper directly or through a bound stick and read the offset angle. The
 * recentring tests raise a finished scene load or hold a button, then step through the fade and
 * check the offsets, the fader's locks and the controller vibration. Much of the checking depends
 * on timing, so the step lengths matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/input/actions/InputActionAsset.h"
#include "engine/input/actions/InputActionReference.h"
#include "engine/render/Camera.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/xr/InputDevices.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/services/ServiceLocator.h"
#include "vr/OXR.h"
#include "vr/OXRScreenFader.h"
#include "vr/OXR_CameraOffsetTransform.h"
#include "vr/OXR_Rig.h"
#include "vr/VR_RigPositionReseter.h"
#include "vr/VR_RotationSnapper.h"

namespace Roadmoor {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::xr::InputDeviceCharacteristics;
using VR::OXR_CameraOffsetTransform;

// The static rig's camera under its yaw-offset parent.
class TurningRigFixture : public ::testing::Test {
 protected:
  // The static rig is published last, once its camera hangs below the offset node, so whatever
  // reads it finds a complete rig.
  TurningRigFixture() {
    VR::OXR::enabled = true;
    rig = &world.CreateWith<VR::OXR_Rig>("Rig");
    offset = &world.CreateNode("CamParent", &rig->node()).AddComponent<OXR_CameraOffsetTransform>();
    rig->staticCamera = &world.CreateNode("Camera", &offset->node()).AddComponent<engine::Camera>();
    VR::OXR_Rig::staticRig = rig;
  }
  ~TurningRigFixture() override {
    VR::OXR::enabled = false;
    // Without this the static pointer would outlive the rig, which is destroyed together with the
    // world.
    VR::OXR_Rig::staticRig = nullptr;
  }

  engine::testing::HeadlessWorld world;
  VR::OXR_Rig* rig = nullptr;
  OXR_CameraOffsetTransform* offset = nullptr;
};

class SnapTurnTest : public TurningRigFixture {
 protected:
  // Initialised after the base fixture's constructor, so the static rig already exists when the
  // snapper wakes.
  VR_RotationSnapper& snapper = world.CreateWith<VR_RotationSnapper>("Snapper");
};

TEST_F(SnapTurnTest, APushPastTheThresholdTurnsOncePerCooldown) {
  snapper.RotatePlayer({0.7f, 0});
  EXPECT_EQ(offset->offsetAngle, 0.0f) << "0.7 is not past the threshold";
  snapper.RotatePlayer({0.71f, 0});
  EXPECT_EQ(offset->offsetAngle, 30.0f);
  world.StepSeconds(0.4);
  // Had this push been queued, it would turn the rig once the cooldown ends, and the left push
  // below would then finish at 30 instead of 0.
  snapper.RotatePlayer({1.0f, 0});
  EXPECT_EQ(offset->offsetAngle, 30.0f) << "still cooling down: ignored, not queued";
  world.StepSeconds(0.2);
  EXPECT_FALSE(snapper.isRotating);
  snapper.RotatePlayer({-0.9f, 0.3f});
  EXPECT_EQ(offset->offsetAngle, 0.0f) << "a left push turns back";

  VR::OXR_Rig::staticRig = nullptr;
  // Waits out the cooldown first, so that the missing rig is the only thing left that can stop the
  // turn.
  world.StepSeconds(0.6);
  snapper.RotatePlayer({1.0f, 0});
  EXPECT_EQ(offset->offsetAngle, 0.0f) << "no rig camera, no turn";
}

TEST_F(SnapTurnTest, EitherStickTurnsThroughItsAction) {
  auto asset = std::make_shared<engine::actions::InputActionAsset>("Rig");
  auto map = asset->AddActionMap("Rig");
  auto stick = map->AddAction("TurnLeftHand", engine::actions::InputAction::Type::Value);
  // Two opposite halves of the stick's axis form one signed value, so moving it to -0.8 reaches
  // the snapper as a left push past the threshold.
  stick->AddBinding({engine::Control::Of(engine::GamepadControl::LeftStickLeft),
                     {"Gamepad"},
                     engine::actions::InputBinding::Part::Left});
  stick->AddBinding({engine::Control::Of(engine::GamepadControl::LeftStickRight),
                     {"Gamepad"},
                     engine::actions::InputBinding::Part::Right});
  map->Enable();
  const int pad = engine::InputScript::AttachGamepad("Pad", "Gamepad", 3, 0);
  auto reference = std::make_shared<engine::actions::InputActionReference>();
  reference->asset = asset;
  reference->actionMap = "Rig";
  reference->actionName = "TurnLeftHand";
  // Only this snapper gets the action. The fixture's own has none, so the offset changes by one
  // step of 30 and not two.
  engine::testing::AddBeforeWaking<VR_RotationSnapper>(
      world.CreateNode("StickSnapper"), [&](VR_RotationSnapper& s) { s.inputActionLeft = reference; });
  world.Step();
  engine::InputScript::MoveStick(engine::GamepadStick::Left, {-0.8f, 0}, pad);
  world.Step();
  EXPECT_EQ(offset->offsetAngle, -30.0f);
  // Input state is reached through static calls and isn't owned by the world, so the stick is
  // centred again before the test ends.
  engine::InputScript::MoveStick(engine::GamepadStick::Left, {0, 0}, pad);
  world.Step();
}

// The angle is first brought into 0 to 360. A right turn may go up to 84 and a left turn down to
// 216, and the step is cut to whatever is left. From 80 only 84 - 80 = 4 remains, and from 220
// only 216 - 220 = -4. From 250 a full -30 lands on 220, which is still allowed. Direction 0 gives
// no step.
TEST_F(SnapTurnTest, StepsStopShortOfTheSectorBehindThePlayer) {
  struct Case {
    float offset;
    int direction;
    float step;
  };
  for (const Case& c : std::vector<Case>{{80, 1, 4},
                                         {84, 1, 0},
                                         {250, -1, -30},
                                         {220, -1, -4},
                                         {60, 1, 24},
                                         {240, -1, -24},
                                         {-30, -1, -30},
                                         {-120, -1, -24},  // counted as 240
                                         {420, 1, 24},     // counted as 60
                                         {10, 0, 0}}) {
    SCOPED_TRACE(c.offset);
    offset->offsetAngle = c.offset;
    EXPECT_EQ(snapper.CalculateAngleToRotate(*offset, c.direction), c.step);
  }
}

// The first push goes from 250 to 220. The second has only 4 degrees left and stops at 216. The
// 0.55 s between them lets the cooldown run out.
TEST_F(SnapTurnTest, TwoLeftPushesFrom250EndAtTheLeftLimit) {
  offset->offsetAngle = 250;
  snapper.RotatePlayer({-1, 0});
  world.StepSeconds(0.55);
  snapper.RotatePlayer({-1, 0});
  EXPECT_EQ(offset->offsetAngle, 216.0f);
}

// The setters limit what they store: the step to 15 to 45 degrees, the right limit to no less than
// 0 and the left limit to no more than 180.
TEST_F(SnapTurnTest, PropertiesClampTheirWrites) {
  snapper.RotationAngle(10);
  EXPECT_EQ(snapper.rotationAngle, 15);
  snapper.RotationAngle(50);
  EXPECT_EQ(snapper.RotationAngle(), 45);
  snapper.MaxRightTurnAngle(-5);
  EXPECT_EQ(snapper.maxRightTurnAngle, 0);
  snapper.MaxLeftTurnAngle(200);
  EXPECT_EQ(snapper.maxLeftTurnAngle, 180);
  EXPECT_EQ(snapper.MaxLeftTurnAngle(), 180) << "read as 360 - the value";
}

// A rig turned away, with its offset node turned too, the screen fader, the scene service in
// the locator, and two tracked controllers.
class RecentreTest : public TurningRigFixture {
 protected:
  // The scene service is registered before the reseter exists, so the reseter can subscribe to it
  // when it starts. The half second lets that happen. Turning the rig away comes last, so nothing
  // done during startup can undo it.
  RecentreTest() {
    engine::Node& services = world.CreateNode("Services");
    auto& locator = services.AddComponent<Tarnwick::Services::ServiceLocator>();
    scenes = &services.AddComponent<Tarnwick::Services::SceneManagementService>();
    locator.Register(*scenes);
    fader = &world.CreateWith<VR::OXRScreenFader>("Fader");
    fader->fadeOnStart = false;
    rigOffset = &world.CreateNode("RigOffset");
    reseter = &world.CreateWith<VR_RigPositionReseter>("Reseter");
    reseter->rigOffsetTransform = rigOffset;
    // The request count is static, so it is cleared here for the first test load to be counted as
    // 1.
    engine::xr::XRInputSubsystem::ResetRecord();
    left = engine::xr::InputDevices::Connect("Left", InputDeviceCharacteristics::Left |
                                                         InputDeviceCharacteristics::TrackedDevice |
                                                         InputDeviceCharacteristics::Controller);
    right = engine::xr::InputDevices::Connect("Right", InputDeviceCharacteristics::Right |
                                                           InputDeviceCharacteristics::TrackedDevice |
                                                           InputDeviceCharacteristics::Controller);
    world.StepSeconds(0.5);
    TurnAway();
  }
  // Connected devices are kept outside the world and would still be there for the next test.
  ~RecentreTest() override { engine::xr::InputDevices::DisconnectAll(); }

  void TurnAway() {
    offset->Rotate(60);
    rigOffset->SetLocalEulerAngles({0, 40, 0});
  }
  // Both the camera's yaw offset and the separate rig offset must be back at zero, so undoing just
  // one of them doesn't count.
  [[nodiscard]] bool Recentred() const {
    return offset->offsetAngle == 0.0f && rigOffset->localEulerAngles() == Vector3(0.0f);
  }

  Tarnwick::Services::SceneManagementService* scenes = nullptr;
  VR::OXRScreenFader* fader = nullptr;
  engine::Node* rigOffset = nullptr;
  VR_RigPositionReseter* reseter = nullptr;
  std::shared_ptr<engine::xr::InputDevice> left, right;
  int other = 0;
};

TEST_F(RecentreTest, EachCompletedLoadRecentresUnderAShortFade) {
  ASSERT_TRUE(reseter->isInitialized);
  for (int load = 1; load <= 2; ++load) {
    SCOPED_TRACE(load);
    scenes->onFinished.Invoke();
    // After 0.05 s the view is still fading out. By 0.11 s it is covered and the rig has been
    // recentred, and by 0.23 s the view is clear again and the lock released.
    world.StepSeconds(0.05);
    EXPECT_GT(fader->currentAlpha(), 0.0f);
    EXPECT_FALSE(Recentred()) << "not before the view is covered";
    world.StepSeconds(0.06);
    EXPECT_TRUE(Recentred());
    EXPECT_EQ(engine::xr::XRInputSubsystem::recenterRequests(), load);
    world.StepSeconds(0.12);
    EXPECT_EQ(fader->currentAlpha(), 0.0f);
    EXPECT_TRUE(fader->lockingObjects.empty());
    EXPECT_FALSE(reseter->isReseting);
    // Turned away again so that the second load has something to undo, which shows that the
    // listener survives the first one.
    TurnAway();
  }
}

TEST_F(RecentreTest, AnotherPartysLockKeepsTheViewCovered) {
  // Covers the view at once and holds it under a foreign key. The reseter must still do its work
  // and then release only its own lock.
  fader->FadeToColor(0.0f, &other);
  scenes->onFinished.Invoke();
  world.StepSeconds(0.3);
  EXPECT_TRUE(Recentred());
  EXPECT_EQ(fader->currentAlpha(), 1.0f);
  EXPECT_EQ(fader->lockingObjects, (std::vector<const void*>{&other}));
}

TEST_F(RecentreTest, ACancelDuringTheFadeKeepsTheLockUntilTheReseterGoesOff) {
  scenes->onFinished.Invoke();
  world.StepSeconds(0.05);
  reseter->CancelRigReset();
  // Far longer than a whole fade, so a recentre that was merely delayed by the cancel would have
  // happened by now.
  world.StepSeconds(0.5);
  EXPECT_FALSE(Recentred());
  EXPECT_EQ(fader->lockingObjects, (std::vector<const void*>{reseter}));

  // Disabling the reseter is what releases its lock here, and the fader can then clear the view.
  reseter->SetEnabled(false);
  world.StepSeconds(0.2);
  EXPECT_TRUE(fader->lockingObjects.empty());
  EXPECT_EQ(fader->currentAlpha(), 0.0f);
}

TEST_F(RecentreTest, HoldingTheButtonChargesWithAGrowingVibration) {
  auto asset = std::make_shared<engine::actions::InputActionAsset>();
  auto action = asset->AddActionMap("Rig")->AddAction("RecentreLeft");
  reseter->inputActionLeft = std::make_shared<engine::actions::InputActionReference>();
  reseter->inputActionLeft->asset = asset;
  reseter->inputActionLeft->actionMap = "Rig";
  reseter->inputActionLeft->actionName = "RecentreLeft";
  // Called by hand because the action reference is set long after the reseter woke, so its
  // handlers aren't attached yet.
  reseter->AssignInputEvents();
  reseter->shouldHoldButton = true;
  using Phase = engine::actions::InputActionPhase;

  // The action has no binding, so the test raises its phases itself. After 1.5 s of a 3 s hold the
  // charge is at half, hence the amplitude of 0.5, and only the hand that holds the button
  // vibrates.
  action->started.Invoke({action.get(), {}, Phase::Started});
  world.StepSeconds(1.5);
  ASSERT_FALSE(left->impulses().empty());
  EXPECT_TRUE(right->impulses().empty());
  EXPECT_NEAR(left->impulses().back().amplitude, 0.5f, 0.02f);
  EXPECT_EQ(left->impulses().back().channel, 0u);
  EXPECT_EQ(left->impulses().back().duration, 0.05f);
  action->canceled.Invoke({action.get(), {}, Phase::Canceled});
  // Together with the first 1.5 s this passes the 3 s mark, so a charge that went on after the
  // release would show up here.
  world.StepSeconds(3.0);
  EXPECT_FALSE(Recentred()) << "released before 3 s";

  action->started.Invoke({action.get(), {}, Phase::Started});
  // Three seconds for the hold, plus 0.3 s for the fade that comes before the recentring.
  world.StepSeconds(3.3);
  EXPECT_TRUE(Recentred());
  EXPECT_NEAR(left->impulses().back().amplitude, 1.0f, 0.02f);

  const std::size_t impulses = left->impulses().size();
  TurnAway();
  reseter->buttonHoldLength = 0;
  reseter->shouldFade = false;
  // With neither a hold nor a fade to wait for, the reset finishes inside this call, and so it is
  // checked before any step.
  reseter->StartRigReset(true);
  EXPECT_TRUE(Recentred()) << "no hold length: at once";
  // A few frames go by so that a vibration started late would still be counted.
  world.Step(3);
  EXPECT_EQ(left->impulses().size(), impulses) << "and without vibration";
}

}  // namespace
}  // namespace Roadmoor
