/*
 * Runs a crow system with its flocks in a headless world and checks ground following, wing flaps,
 * crow placement and broken setups. The fixture builds the system under an inactive node and
 * switches it on at the end, so its components wake with their references set. After that, a Step
 * lets at most one active flock cast its ground ray and moves the flap timer on. The tests read
 * the results from node positions, the counted rays, the FlapWings parameter, the emitter's event
 * path and the log.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/SoundEventEmitter.h"
#include "ride/scenery/CrowFlock.h"
#include "ride/scenery/CrowSystem.h"
#include "tests/ride/scenery/SceneryTestSupport.h"

namespace Roadmoor::testing {
namespace {

using engine::Vector3;

constexpr const char* FIRST = "event:/Crows/First";
constexpr const char* FLAP = "event:/Crows/Flap";
// Zero is a real flap count, so -1 stands for a crow that was given no flap.
constexpr int UNSET = -1;

// A car at the origin, a ground at height 1, and a crow system whose flocks fly 20 above the
// car: the ground lies 1 closer than their height above it.
class CrowsTest : public ::testing::Test {
 protected:
  CrowsTest() { ground.height = 1.0f; }

  // Crow i gets the place (i, 0, 0) relative to the flock, and its animator sits on a child node.
  engine::Node& Flock(engine::Node& parent, const std::string& name, Vector3 at, int crows) {
    engine::Node& node = w.CreateNode(name, &parent);
    node.SetPosition(at);
    node.AddComponent<CrowFlock>().groundMask = 1;
    for (int i = 0; i < crows; ++i) {
      engine::Node& crow = w.CreateNode(name + ".crow" + std::to_string(i), &node);
      crow.SetLocalPosition(Vector3(static_cast<float>(i), 0.0f, 0.0f));
      crow.AddComponent<Crow>();
      w.CreateNode("Rig", &crow).AddComponent<engine::Animator>().SetRuntimeAnimatorController(flapController);
    }
    return node;
  }

  // Two flocks of two crows; `build` may add more before the system wakes.
  template <class Build>
  CrowSystem& System(Build&& build) {
    engine::Node& node = w.CreateNode("Crows");
    // Inactive while it's being built: otherwise the system could wake in AddComponent, before
    // root, crowTransform and the emitter are set.
    node.SetActive(false);
    auto& root = w.CreateNode("Root", &node).AddComponent<CrowSystemRoot>();
    root.movingRoot = &car;
    engine::Node& crowTransform = w.CreateNode("CrowTransform", &node);
    // A and B are made before build runs, so A is first in allFlocks and a flock added by build is
    // last.
    a = &Flock(node, "A", Vector3(0, 20, 0), 2);
    b = &Flock(node, "B", Vector3(10, 20, 0), 2);
    build(node);
    auto& system = node.AddComponent<CrowSystem>();
    system.root = &root;
    system.crowTransform = &crowTransform;
    system._genericCrowSoundEmitter = &emitter;
    system._firstFlockSoundEvent = FIRST;
    system._wingFlapSoundEvent = FLAP;
    node.SetActive(true);
    return system;
  }
  CrowSystem& System() {
    return System([](engine::Node&) {});
  }

  // (crow node name, flap count) of each flap since the last call.
  std::vector<std::pair<std::string, int>> Flaps(const CrowSystem& system) {
    // Goes through allFlocks, inactive ones included, and puts each crow it reports back to UNSET,
    // so that the next call sees only new flaps.
    std::vector<std::pair<std::string, int>> flaps;
    for (const auto& flock : system.allFlocks)
      for (const auto& crow : flock->crows) {
        const int count = crow->animator->GetInteger("FlapWings");
        if (count == UNSET) continue;
        flaps.emplace_back(crow->node().name(), count);
        crow->animator->SetInteger("FlapWings", UNSET);
      }
    return flaps;
  }

  // Has to stay the first member, since those below are created in it and members are initialised
  // in declaration order. Eight steps make one second, and 0.125 is exact in binary, so summing
  // steps adds no rounding error.
  engine::testing::HeadlessWorld w{{.headlessStep = 0.125}};
  engine::AnimatorControllerPtr flapController = [] {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"FlapWings", engine::AnimatorControllerParameterType::Int, 0, UNSET}};
    return controller;
  }();
  engine::Node& car = w.CreateNode("Car");
  CountingGround& ground = w.CreateNode("Ground").AddComponent<CountingGround>();
  engine::audio::SoundEventEmitter& emitter = w.CreateWith<engine::audio::SoundEventEmitter>("CrowSounds");
  engine::Node* a = nullptr;
  engine::Node* b = nullptr;
};

TEST_F(CrowsTest, OneFlockCastsTheGroundRayPerFrameInTurn) {
  CrowSystem& system = System();
  ASSERT_EQ(system.Flocks().size(), 2u);
  // Frame 1 is A's turn: the ground 1 closer than its height raises it by 1; B waits.
  w.Step();
  EXPECT_EQ(ground.rays, 1);
  EXPECT_FLOAT_EQ(a->position().y, 21.0f);
  EXPECT_FLOAT_EQ(b->position().y, 20.0f);
  w.Step();
  EXPECT_EQ(ground.rays, 2);
  EXPECT_FLOAT_EQ(b->position().y, 21.0f);
  // Two more turns for each flock. A now measures 21 - 1 = 20 down to the ground, the height it
  // should keep, so it stops rising.
  w.Step(4);
  EXPECT_EQ(ground.rays, 6);
  EXPECT_FLOAT_EQ(a->position().y, 21.0f) << "at its height it stays";

  b->SetActive(false);
  // An inactive flock takes no turn, so all three steps go to A: 6 + 3 = 9 rays.
  w.Step(3);
  EXPECT_EQ(ground.rays, 9) << "alone, A casts every frame";
  a->SetActive(false);
  w.Step(3);
  EXPECT_EQ(ground.rays, 9) << "no active flock, no ray";
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CrowsTest, FlapsComeFromCrowZeroFirstThenEverySecondWithZeroToTwoFlaps) {
  // Seeded before the system exists, so that the random picks over the 40 seconds are the same in
  // every run.
  w.world().random().InitState(7);
  CrowSystem& system = System();
  b->SetActive(false);
  EXPECT_EQ(emitter.eventPath, FIRST) << "the first flock to join";
  w.Step();
  using Flap = std::pair<std::string, int>;
  EXPECT_EQ(Flaps(system), (std::vector<Flap>{{"A.crow0", 0}})) << "the timer starts run out";
  EXPECT_EQ(emitter.eventPath, FLAP);
  std::set<int> counts;
  std::set<std::string> crows;
  for (int second = 0; second < 40; ++second) {
    // Seven steps make 0.875 s, just short of the next flap; the eighth completes the second.
    w.Step(7);
    EXPECT_TRUE(Flaps(system).empty()) << "second " << second;
    w.Step();
    const auto flaps = Flaps(system);
    ASSERT_EQ(flaps.size(), 1u) << "second " << second;
    counts.insert(flaps[0].second);
    crows.insert(flaps[0].first);
  }
  EXPECT_EQ(counts, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(crows, (std::set<std::string>{"A.crow0", "A.crow1"}));
}

TEST_F(CrowsTest, CrowsFollowTheirPlaceInTheFlockAndHideWithIt) {
  CrowSystem& system = System();
  // Crow 1 of flock A. It hangs under crowTransform and not under its flock's node, so hiding the
  // flock doesn't hide it by itself: the flock has to switch it off and on, as checked at the end.
  engine::Node& crow = system.allFlocks[0]->crows[1]->node();
  EXPECT_EQ(crow.parent(), system.crowTransform.Get()) << "crows fly under the system";
  car.SetPosition(Vector3(50, 0, 0));
  // Gives the crow 50 seconds to settle. Its parent moves 50 along x with the car, and the crow's
  // world position must not go along.
  w.Step(400);
  // The flock stays; its place for crow 1 is 1 to its right, 21 up once risen.
  EXPECT_NEAR(glm::distance(crow.position(), Vector3(1, 21, 0)), 0.0f, 1e-2f);
  EXPECT_NEAR(system.crowTransform->position().x, 50.0f, 1e-4f) << "crowTransform follows the car's root";
  a->SetActive(false);
  EXPECT_FALSE(crow.activeSelf());
  a->SetActive(true);
  EXPECT_TRUE(crow.activeSelf());
}

TEST_F(CrowsTest, AFlockParkedInactiveAtCreationStartsFarAbove) {
  engine::Node* parked = nullptr;
  CrowSystem& system = System([&](engine::Node& node) {
    parked = &Flock(node, "Parked", Vector3(0, 20, 0), 1);
    // Switched off before the system node wakes, so the flock is already parked when the system
    // starts.
    parked->SetActive(false);
  });
  const Crow& crow = *system.allFlocks.back()->crows[0];
  EXPECT_FALSE(crow.node().activeSelf());
  EXPECT_EQ(crow.node().position(), Vector3(0, 9999, 0));
  // Flocks() has only the active A and B, while allFlocks, used above, also has the parked one.
  EXPECT_EQ(system.Flocks().size(), 2u);
}

TEST_F(CrowsTest, AFlockWithoutSystemOrCrowsLogsOnceAndDoesNothing) {
  // No crow system stands above this flock, so it has nothing to join.
  engine::Node& lonely = Flock(w.CreateNode("Nowhere"), "Lonely", Vector3(0, 20, 0), 1);
  EXPECT_EQ(w.log().Matching("Lonely").size(), 1u);
  CrowSystem& system = System([&](engine::Node& node) { Flock(node, "Empty", Vector3(0, 20, 0), 0); });
  EXPECT_EQ(w.log().Matching("Empty").size(), 1u);
  w.Step(3);
  EXPECT_FLOAT_EQ(lonely.position().y, 20.0f);
  // A, B and Empty: having no crows doesn't keep a flock out of the list.
  EXPECT_EQ(system.Flocks().size(), 3u);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 2);
}

TEST_F(CrowsTest, ASystemWithoutItsTransformsLogsOnceAndUpdatesNothing) {
  engine::Node& node = w.CreateNode("Broken");
  node.SetActive(false);
  engine::Node& flock = Flock(node, "F", Vector3(0, 20, 0), 1);
  // Added without root and crowTransform, which System() would have set. A single log line after
  // three steps shows that the error isn't repeated each frame.
  node.AddComponent<CrowSystem>();
  node.SetActive(true);
  w.Step(3);
  EXPECT_EQ(w.log().Matching("Broken").size(), 1u);
  EXPECT_EQ(ground.rays, 0);
  EXPECT_FLOAT_EQ(flock.position().y, 20.0f);
}

}  // namespace
}  // namespace Roadmoor::testing
