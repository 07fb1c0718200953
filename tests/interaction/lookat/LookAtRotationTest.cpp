// Turning the inspected model: the flat drag and navigation through the smoothing, the VR
// grips following the hand, and the grip event's subscriptions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/actions/InputActionAsset.h"
#include "engine/input/actions/InputActionMap.h"
#include "interaction/lookat/UILookAtItemDisplay_Rotation.h"
#include "interaction/lookat/UILookAtItemDisplay_RotationInputVR.h"
#include "tests/interaction/lookat/LookAtInput.h"
#include "vr/OXR.h"
#include "vr/OXR_CurvedCanvasLaserPointer.h"

namespace Roadmoor::testing {
namespace {

// The signed turn in degrees about `axis` that takes `before` to `after`.
float TurnAbout(const engine::Quaternion& before, const engine::Quaternion& after, const engine::Vector3& axis) {
  // The inverse on the right makes d a turn about world axes. Its vector part is sin(angle/2)
  // times the axis, so 90 degrees about a matching axis gives 0.707 for both atan2 arguments,
  // hence 45 degrees, doubled to 90. The axis must have unit length.
  const engine::Quaternion d = after * glm::inverse(before);
  const float along = glm::dot(engine::Vector3(d.x, d.y, d.z), axis);
  return glm::degrees(2.0f * std::atan2(along, d.w));
}

class FlatRotationTest : public ::testing::Test {
 protected:
  // The yaw of 30 degrees is set before InitRotation, because it is the authored orientation that
  // a later SetupRotation returns to. Flat mode passes no VR rotators.
  FlatRotationTest() {
    container.SetLocalEulerAngles({0, 30, 0});
    rotation.InitRotation(&container, nullptr);
    rotation.SetupRotation();
  }
  // The turn of one frame about the world axis.
  float Frame(const engine::Vector3& axis = {0, 1, 0}) {
    const engine::Quaternion before = container.rotation();
    rotation.OnUpdate(container);
    return TurnAbout(before, container.rotation(), axis);
  }

  engine::testing::HeadlessWorld w;
  LookAtInput input{w};
  engine::Node& container = w.CreateNode("Container");
  UILookAtItemDisplay_Rotation rotation;
};

TEST_F(FlatRotationTest, AConstantDragEasesTowardSevenDegreesAFrameAndCoastsWhenReleased) {
  input.layer.LastInputSource = InputSource::Mouse;
  input.actions.enableRotation->bound = false;
  input.actions.rotate->value = {1, 0};
  EXPECT_NEAR(Frame(), -1.4f, 1e-4f);
  EXPECT_NEAR(Frame(), -2.52f, 1e-4f);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(Frame(), -7.0f, 1e-3f);

  input.actions.rotate->value = {0, 0};
  const float coasting = Frame();
  EXPECT_NEAR(coasting, -7.0f * 0.8f, 1e-3f);
  EXPECT_NEAR(Frame(), coasting * 0.8f, 1e-3f);
}

// The container is yawed by 30 degrees, so the choice of axis shows: a turn about its own right
// axis would measure about 1.4 * cos 30 = 1.21 here.
TEST_F(FlatRotationTest, AnUpwardDragTurnsAboutTheWorldRightAxis) {
  input.layer.LastInputSource = InputSource::Touch;
  input.actions.enableRotation->bound = false;
  input.actions.rotate->value = {0, 1};
  EXPECT_NEAR(Frame({1, 0, 0}), 1.4f, 1e-4f);
}

// Five frames of dragging leave a speed of about 4.7 degrees a frame. Closing and reopening has to
// clear it, or the next frame would still turn by about 3.8.
TEST_F(FlatRotationTest, ReopeningStartsFromTheAuthoredOrientationWithoutCoasting) {
  const engine::Quaternion authored = container.rotation();
  input.layer.LastInputSource = InputSource::Mouse;
  input.actions.enableRotation->bound = false;
  input.actions.rotate->value = {1, 1};
  for (int i = 0; i < 5; ++i) Frame();
  rotation.CleanupRotation();
  rotation.SetupRotation();
  EXPECT_EQ(container.rotation(), authored);
  input.actions.rotate->value = {0, 0};
  EXPECT_NEAR(Frame(), 0.0f, 1e-4f);
}

struct GateCase {
  const char* name;
  InputSource last;
  bool buttonBound, buttonHeld;
  engine::Vector2 drag, navigation;
  float firstTurn;
};

class RotationGate : public FlatRotationTest, public ::testing::WithParamInterface<GateCase> {};

// One frame runs, so an accepted input of 1 gives 1.4 degrees. The drag counts when mouse or touch
// came last and the button is unbound or held; navigation passes even while a bound button is not
// held. Both are added without a clamp, hence 2.8.
TEST_P(RotationGate, TheDragNeedsThePointerAndTheBoundButtonTheNavigationNeither) {
  const GateCase& c = GetParam();
  input.layer.LastInputSource = c.last;
  input.actions.enableRotation->bound = c.buttonBound;
  input.actions.enableRotation->pressed = c.buttonHeld;
  input.actions.rotate->value = c.drag;
  input.actions.move->value = c.navigation;
  EXPECT_NEAR(Frame(), c.firstTurn, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, RotationGate,
    ::testing::Values(GateCase{"BoundNotHeld", InputSource::Mouse, true, false, {1, 0}, {0, 0}, 0.0f},
                      GateCase{"BoundHeld", InputSource::Mouse, true, true, {1, 0}, {0, 0}, -1.4f},
                      GateCase{"Unbound", InputSource::Mouse, false, false, {1, 0}, {0, 0}, -1.4f},
                      GateCase{"TouchUnbound", InputSource::Touch, false, false, {-1, 0}, {0, 0}, 1.4f},
                      GateCase{"DragFromKeyboard", InputSource::Keyboard, false, false, {1, 0}, {0, 0}, 0.0f},
                      GateCase{"KeysWhileMouseLast", InputSource::Mouse, true, false, {0, 0}, {1, 0}, -1.4f},
                      GateCase{"DragAndKeysAdd", InputSource::Mouse, false, false, {1, 0}, {1, 0}, -2.8f}),
    [](const auto& info) { return std::string(info.param.name); });

class VRRotationTest : public ::testing::Test {
 protected:
  // The trigger is found through its asset, map name and action name. The rotators are sized
  // before InitRotation takes the vector's address, and the pointer is a child of the hand, so it
  // moves with it.
  VRRotationTest() {
    VR::OXR::enabled = true;
    auto map = actions->AddActionMap("Hands");
    trigger = map->AddAction("Trigger");
    auto reference = std::make_shared<engine::actions::InputActionReference>();
    reference->asset = actions;
    reference->actionMap = "Hands";
    reference->actionName = "Trigger";
    rotators.resize(1);
    rotators[0].triggerAction = reference;
    model.SetParent(&parent, false);
    parent.SetPosition({0, 1, 0});
    pointerNode.SetParent(&hand, false);
    VR::OXR_CurvedCanvasLaserPointer::lastPrioritizedPointer = &pointer;
    rotation.InitRotation(&container, &rotators);
    rotation.SetupRotation();
  }
  // The VR flag and the last hand position are static and would otherwise reach the next test.
  ~VRRotationTest() override {
    VR::OXR::enabled = false;
    UILookAtItemDisplay_RotationInputVR::lastFramePos = engine::Vector3(0.0f);
  }
  // The hand at `degrees` around the parent's vertical axis, one metre out.
  void HandAt(float degrees) {
    // 0 degrees points along z and 90 along x, a positive turn about y, so hand angles and
    // TurnAbout share their sign.
    const float r = glm::radians(degrees);
    hand.SetPosition(parent.position() + engine::Vector3(std::sin(r), 0, std::cos(r)));
  }
  void Press() { trigger->performed.Invoke({trigger.get(), {}}); }

  engine::testing::HeadlessWorld w;
  std::shared_ptr<engine::actions::InputActionAsset> actions = std::make_shared<engine::actions::InputActionAsset>();
  std::shared_ptr<engine::actions::InputAction> trigger;
  std::vector<UILookAtItemDisplay_RotatorInput> rotators;
  engine::Node& container = w.CreateNode("Container");
  engine::Node& parent = w.CreateNode("Parent");
  engine::Node& model = w.CreateNode("Model");
  engine::Node& hand = w.CreateNode("Hand");
  engine::Node& pointerNode = w.CreateNode("Pointer");
  VR::OXR_CurvedCanvasLaserPointer& pointer = pointerNode.AddComponent<VR::OXR_CurvedCanvasLaserPointer>();
  // Declared last and so destroyed first, while the rotators and the trigger it unsubscribes from
  // still exist.
  UILookAtItemDisplay_Rotation rotation;
};

// The grip's first frame just records the hand at 5 degrees. Moving on to 15 is 10 degrees and
// turns the model by 20; counting the way from 0 to 5 as well would give 30. After the release,
// moving to 40 changes nothing.
TEST_F(VRRotationTest, TheModelTurnsTwiceTheHandsAngleButNotInTheGripsFirstFrame) {
  HandAt(0);
  rotation.OnUpdate(model);  // no grip: nothing recorded, nothing turned
  Press();
  HandAt(5);
  rotation.OnUpdate(model);
  EXPECT_EQ(model.rotation(), engine::QuaternionIdentity());
  HandAt(15);
  rotation.OnUpdate(model);
  EXPECT_NEAR(TurnAbout(engine::QuaternionIdentity(), model.rotation(), {0, 1, 0}), 20.0f, 1e-3f);

  trigger->canceled.Invoke({trigger.get(), {}});
  HandAt(40);
  rotation.OnUpdate(model);
  EXPECT_NEAR(TurnAbout(engine::QuaternionIdentity(), model.rotation(), {0, 1, 0}), 20.0f, 1e-3f);
}

// Repeating Init and SetupRotation must keep the counts at 1, or one grip would be handled twice.
// After the cleanup a press must reach neither the rotator nor the rotation.
TEST_F(VRRotationTest, SubscriptionsNeverPileUpAndAHiddenScreenHearsNoGrip) {
  rotators[0].Init();
  rotation.SetupRotation();
  EXPECT_EQ(trigger->performed.ListenerCount(), 1u);
  EXPECT_EQ(trigger->canceled.ListenerCount(), 1u);
  EXPECT_EQ(UILookAtItemDisplay_RotatorInput::onRotationStarted.ListenerCount(), 1u);

  rotation.CleanupRotation();
  Press();
  EXPECT_FALSE(rotators[0].isTriggerPressed);
  EXPECT_FALSE(rotation.wasRotationStartedThisFrame);
  EXPECT_EQ(trigger->performed.ListenerCount(), 0u);

  {
    // Destroyed at the end of this block without CleanupRotation, so its destructor has to remove
    // the listeners, including the one on the static event.
    UILookAtItemDisplay_Rotation gone;
    gone.InitRotation(&container, &rotators);
    gone.SetupRotation();
  }
  EXPECT_EQ(trigger->performed.ListenerCount(), 0u);
  EXPECT_EQ(UILookAtItemDisplay_RotatorInput::onRotationStarted.ListenerCount(), 0u);
}

// Two updates are needed because a grip's first frame turns nothing in any case.
TEST_F(VRRotationTest, WithoutAPrioritisedPointerNothingTurns) {
  VR::OXR_CurvedCanvasLaserPointer::lastPrioritizedPointer = nullptr;
  Press();
  rotation.OnUpdate(model);
  rotation.OnUpdate(model);
  EXPECT_EQ(model.rotation(), engine::QuaternionIdentity());
}

}  // namespace
}  // namespace Roadmoor::testing
