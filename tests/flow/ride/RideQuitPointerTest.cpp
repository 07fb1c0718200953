/*
 * Checks that a pointer which lives on from ride to ride drops the object it hovers when a ride
 * quits, without calling that object. The fixture makes the hand, its handler and its pointer
 * once; the test then runs two rides and places a new target before the hand in each. The target
 * records its calls, which tells forgetting from a normal hover exit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/testing/AddBeforeWaking.h"
#include "tests/flow/ride/RideFixture.h"
#include "vr/InteractablesRayInteractionHandler.h"
#include "vr/OXR_CurvedCanvasLaserPointer.h"

namespace Roadmoor::testing {
namespace {

// What the pointer's handler does to a ride's object.
class RideQuitTarget : public engine::Component, public VR::IPhysicsInteractable {
 public:
  void OnInteract() override { calls->push_back("interact"); }
  void OnHoverEnter() override { calls->push_back("enter"); }
  void OnHoverExit() override { calls->push_back("exit"); }
  std::vector<std::string>* calls = nullptr;
};

// A hand's pointer that outlives the rides, as the rig's do, with a ride-only handler.
class RideQuitPointerTest : public RideFixture {
 protected:
  RideQuitPointerTest() {
    engine::Node& hand = w.CreateNode("Hand");
    hand.SetPosition({500, 500, 0});
    engine::SceneManager::DontDestroyOnLoad(hand);
    handler = &hand.AddComponent<VR::InteractablesRayInteractionHandler>();
    handler->activeOnlyDuringRide = true;
    // The pointer gets its handler list before it wakes, not after.
    engine::testing::AddBeforeWaking<VR::OXR_CurvedCanvasLaserPointer>(
        w.CreateNode("Pointer", &hand), [this](VR::OXR_CurvedCanvasLaserPointer& p) { p.interactionHandlers = {handler}; });
  }
  // The static would otherwise keep the address of a pointer that goes with this test's world.
  ~RideQuitPointerTest() override { VR::OXR_CurvedCanvasLaserPointer::lastPrioritizedPointer = nullptr; }

  VR::InteractablesRayInteractionHandler* handler = nullptr;
};

TEST_F(RideQuitPointerTest, EachRideQuitForgetsTheHoveredObjectWithoutTouchingIt) {
  for (int ride = 0; ride < 2; ++ride) {
    SCOPED_TRACE(ride);
    LoadRide();
    // Outlives the target that points to it, since the target goes with the ride's scene before
    // this pass of the loop ends.
    std::vector<std::string> calls;
    // Created in the ride root's own scene, so that leaving the ride removes it; the hand stays.
    engine::Node& target = engine::Node::CreateIn(*root().node().scene(), "Target");
    target.SetPosition({500, 500, 2});
    target.AddComponent<engine::BoxCollider>();
    target.AddComponent<RideQuitTarget>().calls = &calls;
    w.Step(2);
    ASSERT_NE(handler->hoveringInteractable(), nullptr) << "hovered while the ride runs";

    root().BackToMainMenu();
    // No step lies between the call and this check: the handler must let go before the ride's
    // scene is unloaded.
    EXPECT_EQ(handler->hoveringInteractable(), nullptr);
    ASSERT_TRUE(StepUntilFinished(finished + 1));
    EXPECT_FALSE(GameManager::IsInstantiated());
    EXPECT_EQ(calls, (std::vector<std::string>{"enter"})) << "forgotten, not exited";
    w.Step(2);  // the ride's objects are gone; the pointer goes on
  }
}

}  // namespace
}  // namespace Roadmoor::testing
