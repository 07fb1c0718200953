/*
 * Exercises two laser pointers that compete for priority, and the beam and handlers they feed. A
 * hand's motion becomes an impulse and then a decaying echo; comparing echoes, or a held
 * visual-aid button, picks the pointer whose ray and button reach its handlers. The left pointer
 * is created first and updates first, so it can see the right one's new state a frame late, and
 * several expectations rely on that order. Tests set public fields, step the world and inspect
 * flags, recorded calls or log entries. The priority holder, ride events and controller ray are
 * static, so the base fixture resets them around tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CurvedUIInputModule.h"
#include "engine/ui/CurvedUISettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/xr/hands/UIInputModule.h"
#include "flow/GameManager.h"
#include "vr/CurvedCanvasLaserBeam.h"
#include "vr/InteractablesRayInteractionHandler.h"
#include "vr/OXR_CurvedCanvasLaserPointer.h"

namespace Roadmoor::VR {
namespace {

using engine::Vector3;

// Matching narrows the entries by text, then each comparison adds 1 or 0, so an entry with the
// right text at another level is not counted.
int LaserLogCount(const engine::CaptureSink& log, engine::LogLevel level, std::string_view text) {
  int count = 0;
  for (const auto& entry : log.Matching(text)) count += entry.level == level;
  return count;
}

// Records what a pointer hands it.
class LaserRecordingHandler : public RayInteractionHandlerBase {
 public:
  // Updates are counted apart from the ray and button because a pointer without priority still
  // updates its handlers but hands them no input.
  void OnUpdate() override { ++updates; }
  void Reset() override { ++resets; }
  void SetRayAndButton(const engine::Ray& r, bool button) override {
    ray = r;
    buttons.push_back(button);
  }
  int updates = 0;
  int resets = 0;
  engine::Ray ray;
  // Keeps the whole sequence, one entry per call, so a test can check both in which frames a press
  // was seen and that nothing arrived at all.
  std::vector<bool> buttons;
};

// Counts what the handlers do to it.
class LaserTarget : public engine::Component, public IPhysicsInteractable {
 public:
  void OnInteract() override { calls.push_back("interact"); }
  void OnHoverEnter() override { calls.push_back("enter"); }
  void OnHoverExit() override { calls.push_back("exit"); }
  // Calls are kept in order, since the tests care that an enter comes before an interaction and
  // that nothing follows.
  std::vector<std::string> calls;
};

// Two hands at the origin looking along +z, each with its pointer; the physics step 0.02 s.
class LaserPointerTest : public ::testing::Test {
 protected:
  // The holder is cleared before any pointer exists, so the first one enabled, the left, takes it.
  // Each pointer can learn of its partner only once both have been created.
  LaserPointerTest() {
    engine::Time::SetFixedDeltaTime(0.02f);
    OXR_CurvedCanvasLaserPointer::lastPrioritizedPointer = nullptr;
    left = &Pointer("Left");
    right = &Pointer("Right");
    left->otherPointer = right;
    right->otherPointer = left;
  }
  // Subscriptions made by this test's objects would otherwise outlive them in the static lists and
  // run during a later test. This body runs before the world member is destroyed.
  ~LaserPointerTest() override {
    OXR_CurvedCanvasLaserPointer::lastPrioritizedPointer = nullptr;
    GameManager::OnQuitRide.Clear();
    GameManager::OnStartRide.Clear();
    engine::CurvedUIInputModule::CustomControllerRay = {};
  }

  // The config is assigned before the pointer wakes, because a pointer without one logs a warning.
  // The pointer sits on a child node, so tests move it relative to its hand.
  OXR_CurvedCanvasLaserPointer& Pointer(const std::string& name) {
    engine::Node& hand = world.CreateNode(name);
    return engine::testing::AddBeforeWaking<OXR_CurvedCanvasLaserPointer>(
        world.CreateNode(name + "Pointer", &hand), [this](OXR_CurvedCanvasLaserPointer& p) {
          p.impulseConfig = config;
          p.maxRayLength = 100.0f;
        });
  }

  // Shifts add up until the next step, and the distance covered in one frame is the position
  // impulse: 0.45 m reads as 0.45.
  static void Move(OXR_CurvedCanvasLaserPointer& p, float metres) {
    p.node().SetLocalPosition(p.node().localPosition() + Vector3(metres, 0, 0));
  }
  // Which pointers have priority after a frame: "L", "R", "LR" or "".
  std::string StepPriority() {
    world.Step();
    return std::string(left->isPointerPrioritized ? "L" : "") + (right->isPointerPrioritized ? "R" : "");
  }

  // The game manager's way of raising the quit: the list is emptied, then its copy runs.
  static void RaiseQuitRide() {
    const auto subscribers = GameManager::OnQuitRide;
    GameManager::OnQuitRide.Clear();
    subscribers.Invoke();
  }

  engine::testing::HeadlessWorld world;
  std::shared_ptr<OXR_CurvedCanvasLaserPointer_ImpulseConfig> config =
      std::make_shared<OXR_CurvedCanvasLaserPointer_ImpulseConfig>();
  OXR_CurvedCanvasLaserPointer* left = nullptr;
  OXR_CurvedCanvasLaserPointer* right = nullptr;
};

// A button held on one hand beats a motion of 0.5 on the other. Once both are held the buttons
// cancel out and 0.6 beats 0.1; releasing the left then leaves the right as sole holder.
TEST_F(LaserPointerTest, TheVisualAidButtonWinsAloneAndBothFallBackToMotion) {
  world.Step();
  left->isVisualAidButtonPressed = true;
  Move(*right, 0.5f);
  EXPECT_EQ(StepPriority(), "L") << "held on one hand, whatever the other does";
  right->isVisualAidButtonPressed = true;
  Move(*left, 0.1f);
  Move(*right, 0.6f);
  EXPECT_EQ(StepPriority(), "R") << "held on both: the stronger motion";
  left->isVisualAidButtonPressed = false;
  EXPECT_EQ(StepPriority(), "R");
  EXPECT_TRUE(right->isVisualAidActive);
  EXPECT_FALSE(left->isVisualAidActive);
}

// An echo starts at the impulse and loses 0.01 per frame, so 0.5 reads 0.40 after ten frames.
// Priority passes only to a greater echo, and when both have faded the last holder keeps it.
TEST_F(LaserPointerTest, AJerkEchoesAndDecaysAndTheLastHolderKeepsPriorityWhileStill) {
  world.Step();
  EXPECT_EQ(OXR_CurvedCanvasLaserPointer::lastPrioritizedPointer.Get(), left) << "the first enabled";
  Move(*left, 0.5f);
  EXPECT_EQ(StepPriority(), "L");
  EXPECT_FLOAT_EQ(left->impulseEcho, 0.5f);
  for (int frame = 1; frame <= 10; ++frame) {
    EXPECT_EQ(StepPriority(), "L");
    EXPECT_NEAR(left->impulseEcho, 0.5f - 0.01f * frame, 1e-4f);
  }
  // Left's echo is 0.40 now: a motion of 0.35 stays below it, one of 0.45 takes over at once.
  Move(*right, 0.35f);
  EXPECT_EQ(StepPriority(), "L");
  Move(*right, 0.45f);
  // Steps directly because StepPriority would report both flags here: the left updated before the
  // right's echo rose and still believes it leads.
  world.Step();
  EXPECT_TRUE(right->isPointerPrioritized) << "in the first frame its echo is greater";
  EXPECT_EQ(OXR_CurvedCanvasLaserPointer::lastPrioritizedPointer.Get(), right);
  EXPECT_EQ(StepPriority(), "R") << "the left hand sees it a frame later";
  // Sixty frames at 0.01 each are more than enough to use up an echo of 0.45.
  for (int frame = 0; frame < 60; ++frame) world.Step();
  EXPECT_LT(right->impulseEcho, config->impulseThreshold);
  EXPECT_EQ(StepPriority(), "R") << "both still: the last prioritised keeps it";
}

// The echo of 0.5 lasts about fifty frames, so roughly the last thirty of the loop run with both
// hands still. ASSERT stops at the first wrong frame instead of reporting each one that follows.
TEST_F(LaserPointerTest, AfterAJerkBothStillLeavesTheLeftHandWithPriority) {
  world.Step();
  Move(*left, 0.5f);
  for (int frame = 0; frame < 80; ++frame) ASSERT_EQ(StepPriority(), "L") << frame;
  EXPECT_LT(left->impulseEcho, config->impulseThreshold);
}

// Equal motions keep equal echoes as they decay, and neither is greater. The flags are read after
// the second frame, when each hand has seen the other's echo.
TEST_F(LaserPointerTest, EqualEchoesAboveTheThresholdPrioritiseNeither) {
  world.Step();
  Move(*left, 0.3f);
  Move(*right, 0.3f);
  world.Step();  // the left hand updates first and still sees the right one still
  EXPECT_EQ(left->impulseEcho, right->impulseEcho);
  EXPECT_EQ(StepPriority(), "");
}

// Ninety degrees make one full impulse: 45 gives 0.5, while 180 would give 2 and is capped at 1.
// Each turn is multiplied onto the current rotation, because the impulse measures the change since
// the previous frame, not the orientation.
TEST_F(LaserPointerTest, RotationImpulseIsTheTurnOverDegreesPerImpulseCappedAtTheLimit) {
  struct Case {
    float degrees;
    float impulse;
  };
  for (const Case c : {Case{0, 0}, Case{45, 0.5f}, Case{90, 1}, Case{180, 1}}) {
    world.Step();
    left->node().SetLocalRotation(left->node().localRotation() * engine::QuaternionEuler({0, c.degrees, 0}));
    world.Step();
    EXPECT_NEAR(left->rotationImpulse, c.impulse, 1e-3f) << c.degrees << " degrees";
  }
}

// The second quit is the telling one: it reaches the handler only if the subscription was renewed
// during the first. The unrestricted handler hears neither but is updated in both frames.
TEST_F(LaserPointerTest, RideOnlyHandlersAreResetAtEveryRideQuitAndUpdatedOnlyDuringARide) {
  auto& always = world.CreateWith<LaserRecordingHandler>("Always");
  auto& rideOnly = world.CreateWith<LaserRecordingHandler>("RideOnly");
  rideOnly.activeOnlyDuringRide = true;
  left->interactionHandlers = {&always, &rideOnly};
  world.Step(2);
  EXPECT_EQ(always.updates, 2);
  EXPECT_EQ(rideOnly.updates, 0) << "no ride runs";
  RaiseQuitRide();
  RaiseQuitRide();
  EXPECT_EQ(rideOnly.resets, 2);
  EXPECT_EQ(always.resets, 0);
}

// The wall's near face is at z = 1.5. In the first frame the tip is half a metre short of it, in
// the second 1 cm away, and in the third it is withdrawn while the activate button is held, which
// gives false, true, true. The left keeps priority because both hands are still, so the right
// handler gets updates but no buttons.
TEST_F(LaserPointerTest, AFingertipTouchingTheHitIsAPressAndOnlyThePrioritisedHandFeedsHandlers) {
  auto& wall = world.CreateWith<engine::BoxCollider>("Wall");
  wall.node().SetPosition({0, 0, 2});
  engine::Node& beamNode = world.CreateNode("Beam", &left->node());
  auto& beam = beamNode.AddComponent<CurvedCanvasLaserBeam>();
  beam.LaserBeamTransform = &world.CreateNode("Line", &beamNode);
  beam.LaserBeamDot = &world.CreateNode("Dot", &beamNode);
  engine::Node& tip = world.CreateNode("Tip");
  beam.fingerTip = &tip;
  left->laserVisuals = &beam;
  auto& leftHandler = world.CreateWith<LaserRecordingHandler>("LeftHandler");
  auto& rightHandler = world.CreateWith<LaserRecordingHandler>("RightHandler");
  left->interactionHandlers = {&leftHandler};
  right->interactionHandlers = {&rightHandler};

  tip.SetPosition({0, 0, 1.0f});
  world.Step();
  tip.SetPosition({0, 0, 1.49f});  // 1 cm from where the ray meets the wall's face
  world.Step();
  left->isActivateButtonPressed = true;
  tip.SetPosition({0, 0, 1.0f});
  world.Step();
  EXPECT_EQ(leftHandler.buttons, (std::vector<bool>{false, true, true}));
  EXPECT_TRUE(rightHandler.buttons.empty());
  EXPECT_EQ(rightHandler.updates, 3) << "every listed handler is updated";
  // The beam is drawn 0.025 short of the hit distance.
  EXPECT_NEAR(beam.LaserBeamTransform->localScale().z, 1.5f - 0.025f, 1e-4f);
}

// The node's name is part of each searched text, which keeps messages about the fixture's own
// pointers out of the counts. Disabling and enabling again must leave the errors at two, one per
// missing action.
TEST_F(LaserPointerTest, AMissingImpulseConfigWarnsOnceAndMissingActionsAreErrors) {
  auto& bare = engine::testing::AddBeforeWaking<OXR_CurvedCanvasLaserPointer>(world.CreateNode("Bare"), [](auto&) {});
  EXPECT_EQ(LaserLogCount(world.log(), engine::LogLevel::Warning, "'Bare' has no impulse config"), 1);
  EXPECT_EQ(LaserLogCount(world.log(), engine::LogLevel::Error, "'Bare' has no click action"), 1);
  EXPECT_EQ(LaserLogCount(world.log(), engine::LogLevel::Error, "'Bare' has no visual-aid action"), 1);
  bare.SetEnabled(false);
  bare.SetEnabled(true);
  EXPECT_EQ(LaserLogCount(world.log(), engine::LogLevel::Error, "'Bare'"), 2) << "said once";
  // Without a config the motion is still measured, so 0.45 m gives the full 0.45.
  Move(bare, 0.45f);
  world.Step();
  EXPECT_FLOAT_EQ(bare.positionImpulse, 0.45f) << "the asset's defaults";
  EXPECT_FALSE(bare.isActivateButtonPressed);
}

// The wall's face is at z = 4.5, so a length of 10 reaches it and 4 does not. Zero, negative,
// infinite and NaN lengths must count as misses even though the ray points straight at the wall.
TEST_F(LaserPointerTest, CastRayHitsOnlyWithAPositiveFiniteLength) {
  auto& wall = world.CreateWith<engine::BoxCollider>("Wall");
  wall.node().SetPosition({0, 0, 5});
  const engine::Ray ray{{0, 0, 0}, {0, 0, 1}};
  struct Case {
    float length;
    bool hit;
  };
  for (const Case c : {Case{10, true}, Case{4, false}, Case{0, false}, Case{-1, false},
                       Case{std::numeric_limits<float>::infinity(), false}, Case{std::nanf(""), false}}) {
    const RaycastResult result = OXR_CurvedCanvasLaserPointer::CastRay(ray, c.length);
    EXPECT_EQ(result.wasHit, c.hit) << c.length;
    EXPECT_FALSE(result.isSelection);
  }
}

// A curved canvas two metres ahead with a collider, one button and one plain image.
class LaserCanvasTest : public LaserPointerTest {
 protected:
  // The collider spans x from -2 to 2, with the elements centred at -1 and 1. Both have an image,
  // but only the first has a button, so aiming at the second hits the canvas without a selection.
  LaserCanvasTest() {
    engine::Node& canvas = world.CreateNode("Canvas");
    canvas.SetPosition({0, 0, 2});
    canvas.AddComponent<engine::CurvedUISettings>();
    canvas.AddComponent<engine::BoxCollider>().size = {4, 2, 0.01f};
    Element("Button", canvas, {-1, 0}).AddComponent<engine::Button>();
    Element("Picture", canvas, {1, 0});
  }
  engine::Node& Element(const std::string& name, engine::Node& canvas, engine::Vector2 at) {
    engine::Node& node = world.CreateNode(name, &canvas);
    auto& rect = node.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({1, 1});
    rect.SetAnchoredPosition(at);
    node.AddComponent<engine::Image>();
    return node;
  }
  // The curved interface reads its ray from the static field, so that is set first and to the same
  // ray as the cast; otherwise the two could disagree about what is aimed at.
  static RaycastResult Aim(float x) {
    const engine::Ray ray{{x, 0, 0}, {0, 0, 1}};
    engine::CurvedUIInputModule::CustomControllerRay = ray;
    return OXR_CurvedCanvasLaserPointer::CastRay(ray, 100.0f);
  }
};

// Aiming at x = 9 misses the canvas altogether, and the picture is treated the same way because it
// is not selectable.
TEST_F(LaserCanvasTest, ABeamHiddenOffTheCanvasHasLengthZeroUnlessAimedAtASelectable) {
  auto& beam = world.CreateWith<CurvedCanvasLaserBeam>("Beam");
  beam.LaserBeamTransform = &world.CreateNode("Line");
  beam.LaserBeamDot = &world.CreateNode("Dot");
  beam.hideWhenNotAimingAtCanvas = true;
  struct Case {
    const char* what;
    float x;
    bool selection;
    float length;
  };
  for (const Case c : {Case{"the button", -1, true, 2}, Case{"the picture", 1, false, 0}, Case{"nothing", 9, false, 0}}) {
    beam.node().SetPosition({c.x, 0, 0});
    const RaycastResult result = Aim(c.x);
    EXPECT_EQ(result.isSelection, c.selection) << c.what;
    beam.UpdateVisuals(result, false);
    // The same 0.025 is taken off whatever the length: 1.975 for the button and -0.025 for the
    // other two. The tolerance also covers half the canvas collider's thickness, 0.005.
    EXPECT_NEAR(beam.LaserBeamTransform->localScale().z, c.length - 0.025f, 0.01f) << c.what;
    EXPECT_FLOAT_EQ(beam.LaserBeamDot->localScale().x, c.selection ? 1.0f : 0.5f) << c.what;
  }
}

// The interactables' handler listed by both pointers, over a target two metres ahead.
class LaserHandlerTest : public LaserPointerTest {
 protected:
  // Listing one handler under both pointers means it is updated by each of them in a frame, so a
  // single click must not turn into two interactions.
  LaserHandlerTest() {
    handler = &world.CreateWith<InteractablesRayInteractionHandler>("Handler");
    left->interactionHandlers = {handler};
    right->interactionHandlers = {handler};
    engine::Node& box = world.CreateNode("Box");
    box.SetPosition({0, 0, 2});
    box.AddComponent<engine::BoxCollider>();
    target = &box.AddComponent<LaserTarget>();
  }
  // Press and release each get a frame of their own, so the handler can see the button change both
  // ways.
  void Click() {
    left->isActivateButtonPressed = true;
    world.Step();
    left->isActivateButtonPressed = false;
    world.Step();
  }
  InteractablesRayInteractionHandler* handler = nullptr;
  LaserTarget* target = nullptr;
};

// The first step hovers the target and the click adds one interaction. Once a pointer reports an
// interface element the target is left, and the same click reaches it no more.
TEST_F(LaserHandlerTest, OneReleaseGivesOneInteractionAndNoneOverTheInterface) {
  world.Step();
  Click();
  EXPECT_EQ(target->calls, (std::vector<std::string>{"enter", "interact"}));

  auto& events = world.CreateNode("EventSystem");
  auto& module = events.AddComponent<engine::xr::hands::UIInputModule>();
  auto& uiPointer = world.CreateWith<engine::xr::hands::UIPointer>("HandPointer");
  module.pointers.emplace_back(&uiPointer);
  events.AddComponent<engine::EventSystem>();
  uiPointer.currentUIElement = &world.CreateNode("MenuButton");
  target->calls.clear();
  Click();
  EXPECT_EQ(target->calls, (std::vector<std::string>{"exit"})) << "swallowed by the menu";
}

// The part has a collider but no interactable, so the search moves on to the body that owns it.
// Placing it at y = 5 keeps its rays clear of the fixture's box, whose interactable sits beside
// its collider. The mask ~0 has every bit set and admits all layers.
TEST_F(LaserHandlerTest, AColliderWithoutItsOwnResolvesToTheRigidBodysInteractable) {
  engine::Node& body = world.CreateNode("Body");
  body.AddComponent<engine::Rigidbody>();
  auto& onBody = body.AddComponent<LaserTarget>();
  engine::Node& part = world.CreateNode("Part", &body);
  part.SetPosition({0, 5, 2});
  part.AddComponent<engine::BoxCollider>();
  world.Step();
  EXPECT_EQ(InteractablesRayInteractionHandler::RaycastInteractable({{0, 5, 0}, {0, 0, 1}}, ~0), &onBody);
  EXPECT_EQ(InteractablesRayInteractionHandler::RaycastInteractable({{0, 5, 0}, {0, 0, -1}}, ~0), nullptr);
  EXPECT_EQ(InteractablesRayInteractionHandler::RaycastInteractable({{0, 0, 0}, {0, 0, 1}}, ~0), target);
}

// Two rounds show that the handler hears a second quit after the list was emptied.
TEST_F(LaserHandlerTest, RideQuitsForgetTheHoveredOneAndADestroyedOneIsNeverTouched) {
  handler->activeOnlyDuringRide = true;
  for (int ride = 0; ride < 2; ++ride) {
    // Without a game manager the handler is not updated: hover by hand, as a ride would.
    handler->SetInteractable(target);
    ASSERT_EQ(handler->hoveringInteractable(), target);
    RaiseQuitRide();
    EXPECT_EQ(handler->hoveringInteractable(), nullptr) << "quit " << ride;
    EXPECT_EQ(target->calls.back(), "enter") << "forgotten without an exit";
  }
  handler->SetInteractable(target);
  // After the step the target pointer dangles and must not be used. The hovered one has to read as
  // null, and clearing it or quitting again must not call an exit on the destroyed object; those
  // last two calls pass by completing.
  engine::Object::Destroy(&target->node());
  world.Step();
  EXPECT_EQ(handler->hoveringInteractable(), nullptr);
  handler->SetInteractable(nullptr);
  RaiseQuitRide();
}

}  // namespace
}  // namespace Roadmoor::VR
