/*
 * Drives the player's look controller frame by frame in a headless world and checks the yaw, pitch
 * and node pose that come out. Free look takes input, scales and smooths it, adds it to
 * CurrentRotation and turns the rig. Forced motions take the rig over for a time, then raise an
 * event and run a callback, after which the controller stays on hold until control is given back.
 * Input comes either from the scripted mouse or from a small set of services built by the second
 * fixture. Nothing moves until the world is stepped, so the number of steps in a test is part of
 * what it checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "framework/updates/Hubs.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "input/testing/UnboundPlayerActions.h"
#include "presentation/cameras/PlayerCameraController.h"

namespace Roadmoor::testing {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Direction = PlayerCameraController::TurnDirection;

class LookAction : public IPlayerActionTwoAxis {
 public:
  [[nodiscard]] Vector2 Value() const override { return value; }
  [[nodiscard]] bool WasPressed() const override { return false; }
  [[nodiscard]] bool IsPressed() const override { return false; }
  [[nodiscard]] bool WasReleased() const override { return false; }
  [[nodiscard]] bool IsEnabled() const override { return true; }
  [[nodiscard]] bool HasBindings() const override { return true; }
  Vector2 value{0.0f};
};

class LookActions : public UnboundPlayerActions {
};

float Degrees(const Quaternion& a, const Quaternion& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(a, b)))));
}

// The look controller on "Rig" below "Car", its camera on "Eye" below it, on the general hub.
class LookTest : public ::testing::Test {
 protected:
  // The camera goes on a child and not on the rig itself, since a camera beside the controller
  // makes it quit the application. Each call builds another rig, so a test calls this once and
  // keeps the reference.
  PlayerCameraController& Controller() {
    engine::Node& rig = w.CreateNode("Rig", &car);
    auto& controller = rig.AddComponent<PlayerCameraController>();
    w.CreateNode("Eye", &rig).AddComponent<engine::Camera>();
    return controller;
  }

  // The world is declared first because the hub and the car are built from it, and members are
  // initialised in the order they are declared.
  engine::testing::HeadlessWorld w;
  UpdateManager& hub = w.CreateWith<UpdateManager>("UpdateManager");
  engine::Node& car = w.CreateNode("Car");
};

// With the input and settings services: the look action, the last source and the config.
class LookInputTest : public LookTest {
 protected:
  LookInputTest() {
    engine::Node& services = w.CreateNode("Services");
    auto& locator = services.AddComponent<Tarnwick::Services::ServiceLocator>();
    input = &services.AddComponent<InputService>();
    middleware = &services.AddComponent<InputMiddleware_Dummy>();
    input->SetInputMiddleware(middleware);
    auto& actions = services.AddComponent<LookActions>();
    actions.cameraLook = action;
    input->SetPlayerActions(&actions);
    input->_playerCameraConfig = std::make_shared<PlayerCameraConfig>();
    input->_playerCameraConfig->cameraSpeedMouse = 2.0f;
    input->_playerCameraConfig->cameraSpeedTouch = 3.0f;
    input->_playerCameraConfig->cameraSpeedGamepad = 20.0f;
    settings = &services.AddComponent<Tarnwick::Persistence::SettingsService>();
    settings->settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
    locator.Register(*input);
    locator.Register(*settings);
  }

  InputService* input = nullptr;
  InputMiddleware_Dummy* middleware = nullptr;
  Tarnwick::Persistence::SettingsService* settings = nullptr;
  // Shared with the actions object, so a test that writes action->value changes what the
  // controller reads next.
  std::shared_ptr<LookAction> action = std::make_shared<LookAction>();
};

// Each row is scaled as raw value times source factor times player sensitivity, then times the
// controller's own 2. The mouse row with sensitivity 1.5 gives 0.5 * 2 * 1.5 = 1.5, so 3 is
// expected from the call. Gamepad and keyboard are also multiplied by the frame time, while an
// unknown source uses the factor 20 without it: 0.1 * 20 = 2.
TEST_F(LookInputTest, InputIsScaledPerSourceCutByTheDeadZoneAndSmoothed) {
  PlayerCameraController& look = Controller();
  look.smoothnessX = look.smoothnessY = 1.0f;  // the scaled input itself
  // One step is needed before the table is built, because its per-second rows use the length of a
  // real frame.
  w.Step();
  const float frame = engine::Time::deltaTime();
  ASSERT_GT(frame, 0.0f);
  struct Case {
    const char* name;
    InputSource source;
    Vector2 raw;
    bool invert;
    float sensitivity;
    Vector2 expected;  // before the per-axis sensitivity of 2
  };
  const std::vector<Case> cases = {
      {"mouse: exactly the dead zone passes", InputSource::Mouse, {0.05f, -0.05f}, false, 1, {0.1f, -0.1f}},
      {"mouse: strictly inside is 0", InputSource::Mouse, {0.049f, -0.049f}, false, 1, {0, 0}},
      {"touch: its own factor", InputSource::Touch, {1.0f, 0.5f}, false, 1, {3.0f, 1.5f}},
      {"gamepad: per second", InputSource::Gamepad, {1.0f, -1.0f}, false, 1, {20 * frame, -20 * frame}},
      {"keyboard: per second", InputSource::Keyboard, {0.0f, 1.0f}, false, 1, {0, 20 * frame}},
      {"none known: the gamepad factor, per frame", InputSource::Unknown, {0.1f, 0.0f}, false, 1, {2.0f, 0}},
      {"inverted y", InputSource::Mouse, {0.5f, 0.5f}, true, 1, {1.0f, -1.0f}},
      {"the player's sensitivity", InputSource::Mouse, {0.5f, 0.0f}, false, 1.5f, {1.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    middleware->LastInputSource = c.source;
    action->value = c.raw;
    settings->settingsData->gameplaySettings.invertYAxis = c.invert;
    settings->settingsData->gameplaySettings.inputSensitivity = c.sensitivity;
    const Vector2 got = look.GetSmoothedInput();
    EXPECT_NEAR(got.x, c.expected.x * 2.0f, 1e-5f);
    EXPECT_NEAR(got.y, c.expected.y * 2.0f, 1e-5f);
  }
}

// Each step moves the smoothed value a fifth of the way to the target 2: first 0 + 0.2 * 2 = 0.4,
// then 0.4 + 0.2 * 1.6 = 0.72. The rotation adds these up to 1.12. GetSmoothedInput only computes;
// the value it leans from advances with the step, which is why two calls in a row agree.
TEST_F(LookInputTest, SmoothingLeansTowardsTheNewInputFromTheLastStep) {
  PlayerCameraController& look = Controller();
  middleware->LastInputSource = InputSource::Mouse;
  action->value = {0.5f, 0.0f};  // scaled: 1, then 2 with the sensitivity
  EXPECT_NEAR(look.GetSmoothedInput().x, 0.4f, 1e-5f);
  EXPECT_NEAR(look.GetSmoothedInput().x, 0.4f, 1e-5f) << "asking again changes nothing";
  w.Step();
  EXPECT_NEAR(look.CurrentRotation.x, 0.4f, 1e-5f);
  w.Step();
  EXPECT_NEAR(look.CurrentRotation.x, 0.4f + 0.4f + 0.2f * (2.0f - 0.4f), 1e-5f);
}

// The move of 50 arrives as 5 and becomes 5 * 20 * 2 = 200 degrees, cut to 90. The next move gives
// -0.1 * 20 * 2 = -4, and 86 shows that the clamped value is what is stored: had the 200 been
// kept, the view would still stand at the limit.
TEST_F(LookTest, WithoutAnInputServiceTheMouseTurnsTheCameraWithinItsLimitsWithoutAReserve) {
  PlayerCameraController& look = Controller();
  look.smoothnessX = look.smoothnessY = 1.0f;
  w.log().Clear();
  engine::InputScript::MoveMouse({50.0f, 0.0f});  // 5: x20 (no config), x2
  w.Step();
  EXPECT_FLOAT_EQ(look.CurrentRotation.x, 90.0f) << "200 clamped to the right limit";
  EXPECT_EQ(w.log().Count(engine::LogLevel::Warning), 1) << "the default factors, said once";
  engine::InputScript::MoveMouse({-1.0f, 1.0f});  // -0.1, 0.1 scaled: -4, 4
  w.Step();
  EXPECT_FLOAT_EQ(look.CurrentRotation.x, 86.0f) << "back at once: no reserve built up";
  EXPECT_FLOAT_EQ(look.CurrentRotation.y, 4.0f);
  const Vector3 forward = look.node().localRotation() * Vector3(0, 0, 1);
  EXPECT_GT(forward.x, 0.9f) << "turned right";
  EXPECT_GT(forward.y, 0.0f) << "looks up";
  EXPECT_EQ(w.log().Count(engine::LogLevel::Warning), 1);
}

// Auto takes the arc that passes the front, even when it is the longer one: from 150 to -150 the
// middle is 0, not 180. A named side can also force the long way: left from -20 to 80 covers 260
// degrees, and -20 - 130 = -150. When the target already lies on the named side the direct arc is
// kept, so -90 to -10 has its middle at -50.
TEST_F(LookTest, TheMiddleRotationGoesThroughTheFrontOrTheAskedSide) {
  PlayerCameraController& look = Controller();
  engine::Node& target = w.CreateNode("Target", &car);
  struct Case {
    const char* name;
    float fromYaw, toYaw;
    Direction direction;
    float midYaw;
  };
  for (const Case& c : {Case{"auto, short way in front", -40, 60, Direction::Auto, 10},
                        Case{"auto, target behind: through the front", 150, -150, Direction::Auto, 0},
                        Case{"left turn although right is shorter", -20, 80, Direction::Left_Turn, -150},
                        Case{"right turn although left is shorter", 20, -80, Direction::Right_Turn, 150},
                        Case{"left turn already left", -90, -10, Direction::Left_Turn, -50}}) {
    SCOPED_TRACE(c.name);
    look.node().SetLocalRotation(PlayerCameraController::RotationOf({c.fromYaw, 0}));
    target.SetLocalRotation(PlayerCameraController::RotationOf({c.toYaw, 0}));
    // With the target at the rig's own position, only the rotation differs between start and end.
    target.SetLocalPosition(look.node().localPosition());
    look.StartForcedTransformation(&target, 1.0f, nullptr, c.direction);
    EXPECT_LT(Degrees(look.MidRotation(), PlayerCameraController::RotationOf({c.midYaw, 0})), 0.01f);
  }
}

// The object's direction is built from the angles: cos 30 * sin 45 = 0.6123724 for x and z, and
// sin 30 = 0.5 for y. The half second must still be running after 35 steps and be over by 40. The
// test then wants the exact look, not merely a close one.
TEST_F(LookTest, AForcedRotationFinishesOnTheExactLookAndHoldsThenTheCallbackRuns) {
  PlayerCameraController& look = Controller();
  engine::Node& object = w.CreateNode("Object");
  object.SetPosition(Vector3(0.6123724f, 0.5f, 0.6123724f) * 4.0f);  // 45 degrees right, 30 up
  std::vector<std::string> trace;
  look.onStoppedForcingRotation += engine::Delegate<void()>::Keyed(this, [&] { trace.push_back("event"); });
  // The hold flag is written into the trace from inside the callback, so "callback 1" proves that
  // the hold was already set when the callback ran, and the order of entries proves that the event
  // came first.
  look.StartForcedRotation(&object, 0.5f, [&] { trace.push_back("callback " + std::to_string(look.OnHold())); });
  w.Step(35);
  EXPECT_TRUE(look.ForcingRotation());
  EXPECT_GT(Degrees(look.node().localRotation(), PlayerCameraController::RotationOf({45, 30})), 0.1f);
  w.Step(5);
  EXPECT_FALSE(look.ForcingRotation());
  EXPECT_EQ(trace, (std::vector<std::string>{"event", "callback 1"}));
  EXPECT_NEAR(look.CurrentRotation.x, 45.0f, 1e-3f);
  EXPECT_NEAR(look.CurrentRotation.y, 30.0f, 1e-3f);
  const Vector3 forward = look.node().rotation() * Vector3(0, 0, 1);
  EXPECT_LT(glm::length(forward - glm::normalize(object.position() - look.node().position())), 1e-4f);
  engine::InputScript::MoveMouse({10.0f, 0.0f});
  w.Step();
  EXPECT_NEAR(look.CurrentRotation.x, 45.0f, 1e-3f) << "on hold until control comes back";
}

// The callback starts a second motion with its own callback while the first is still being
// finished. If the controller cleared its stored callback after calling it, the new one would be
// lost and returned would stay 0.
TEST_F(LookTest, ACallbackThatStartsTheNextMotionKeepsThatMotionsCallback) {
  PlayerCameraController& look = Controller();
  engine::Node& seat = w.CreateNode("Seat", &car);
  seat.SetLocalPosition({0.5f, 0.0f, 0.0f});
  int returned = 0;
  look.StartForcedTransformation(&seat, 0.1f, [&] {
    look.StartReturningToOriginalPosition(0.1f, [&] { ++returned; });
  });
  w.Step(8);
  // The return has been started but not yet advanced, so the rig still stands exactly on the seat.
  EXPECT_TRUE(look.ForcingMovement()) << "the return runs";
  EXPECT_EQ(look.node().localPosition(), Vector3(0.5f, 0.0f, 0.0f)) << "the transformation ended exactly";
  w.Step(8);
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(look.node().localPosition(), Vector3(0.0f));
}

// The forced motions turn the node but must leave CurrentRotation alone, since free look resumes
// from it. That is why the angles are compared exactly at the end, and the node's rotation within
// a small tolerance.
TEST_F(LookTest, FreeLookGoesOnWithoutAJumpAfterAMoveAndAReturn) {
  PlayerCameraController& look = Controller();
  look.CurrentRotation = {30.0f, -10.0f};
  w.Step();
  const Quaternion freeLook = look.node().localRotation();
  engine::Node& seat = w.CreateNode("Seat", &car);
  seat.SetLocalPosition({0.3f, 0.1f, 0.2f});
  seat.SetLocalRotation(PlayerCameraController::RotationOf({-60.0f, 20.0f}));
  look.StartForcedTransformation(&seat, 0.2f, nullptr);
  w.Step(20);
  look.StartReturningToOriginalPosition(0.2f, nullptr);
  w.Step(20);
  EXPECT_TRUE(look.OnHold());
  look.SetPlayerControl(true);
  w.Step();
  EXPECT_LT(Degrees(look.node().localRotation(), freeLook), 1e-3f);
  EXPECT_EQ(look.CurrentRotation, Vector2(30.0f, -10.0f));
}

// Zero and negative durations both count as already over, so no division by the duration may reach
// the pose. Each round ends two motions, the move and the return, which makes 4 events; only the
// move has a callback, which makes 2.
TEST_F(LookTest, AMotionOfNoDurationFinishesAtTheNextStep) {
  PlayerCameraController& look = Controller();
  engine::Node& seat = w.CreateNode("Seat", &car);
  seat.SetLocalPosition({0.2f, 0.0f, 0.4f});
  seat.SetLocalRotation(PlayerCameraController::RotationOf({25.0f, 0.0f}));
  int events = 0, callbacks = 0;
  look.onStoppedForcingMovement += engine::Delegate<void()>::Keyed(&seat, [&] { ++events; });
  for (float duration : {0.0f, -1.0f}) {
    SCOPED_TRACE(duration);
    const int eventsBefore = events, callbacksBefore = callbacks;
    look.StartForcedTransformation(&seat, duration, [&] { ++callbacks; });
    w.Step();
    EXPECT_EQ(look.node().localPosition(), seat.localPosition());
    EXPECT_LT(Degrees(look.node().localRotation(), seat.localRotation()), 1e-3f);
    EXPECT_EQ(events - eventsBefore, 1);
    EXPECT_EQ(callbacks - callbacksBefore, 1);
    look.StartReturningToOriginalPosition(duration, nullptr);
    w.Step();
    EXPECT_EQ(look.node().localPosition(), Vector3(0.0f)) << "the return too";
  }
  EXPECT_EQ(events, 4);
  EXPECT_EQ(callbacks, 2);
}

// The error is logged while the component is being added; the quit request is looked for after one
// step.
TEST_F(LookTest, ACameraOnTheControllersOwnNodeQuitsTheApplication) {
  engine::Node& node = w.CreateNode("Misplaced");
  node.AddComponent<engine::Camera>();
  node.AddComponent<PlayerCameraController>();
  EXPECT_TRUE(w.log().Contains("PlayerCameraComponent can not be on the same SceneNode as a Camera component!"));
  w.Step();
  EXPECT_TRUE(w.world().quitRequested());
}

// Values beyond the half turn are shifted by 360: 190 - 360 = -170 and -190 + 360 = 170. Both
// ends, 180 and -180, stay as they are, and the vector form treats x and y separately.
TEST(LookAngles, ValuesComeIntoTheHalfTurnAroundZero) {
  struct Case {
    float value, expected;
  };
  for (const Case& c : {Case{190, -170}, Case{-190, 170}, Case{180, 180}, Case{-180, -180}, Case{45, 45}})
    EXPECT_EQ(PlayerCameraController::ConvertTo180Spectrum(c.value), c.expected) << c.value;
  EXPECT_EQ(PlayerCameraController::ConvertTo180Spectrum(Vector2(350, -200)), Vector2(-10, 160));
}

}  // namespace
}  // namespace Roadmoor::testing
