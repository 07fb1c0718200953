/*
 * Exercises the hang-gliding puzzle by flying a glider into memory objects and checking stages,
 * respawns, steering and error reports. Scene builds the nodes under a root that is switched off,
 * fills in the components, wakes them with one step and empties the log. After that a test drives
 * the puzzle through StartPuzzleSystem, InitGliding, the stick and simulated time. Collect puts an
 * object onto the glider, and the physics step turns the contact into a stage. Events named in
 * Scene arrive in the list `heard`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineControlPoint.h"
#include "engine/splines/SplineFollower.h"
#include "interaction/RegisteredActivateable.h"
#include "presentation/motion/DistanceScaler.h"
#include "presentation/motion/MoveTowards.h"
#include "puzzles/hanggliding/GliderMovement.h"
#include "puzzles/hanggliding/HangglidingPuzzle.h"
#include "tests/puzzles/CloseUpFixture.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using engine::Vector3;

// The hang-gliding scene: the puzzle, below it the path's follower carrying the glider (a
// trigger sphere with a body and the look-at container), the spawner 6 m ahead, the memory
// objects (spheres with a scaler and a move-towards, switched off) and "R5_Mountain".
class HangglidingTest : public CloseUpTest {
 protected:
  // A fixed seed repeats the draws from the shared generator on each run, so a check such as "a
  // new place" gives the same answer every time.
  HangglidingTest() { engine::Random::Shared().InitState(11); }

  // Call it once per test, before using the pointers below. `waits` holds the pause before each
  // object by index, and its length may differ from `objects` to provoke the error paths.
  HangglidingPuzzle& Scene(int objects, std::vector<float> waits) {
    mountain = &world.CreateNode("R5_Mountain");
    mountain->SetActive(false);
    mountain->AddComponent<RegisteredActivateable>();
    mountain->SetActive(true);

    engine::Node& root = world.CreateNode("Hanggliding");
    // Keeping the root off delays the waking of the components under it until their fields are
    // filled in; switching it on earlier would wake them half configured.
    root.SetActive(false);
    puzzle = &root.AddComponent<HangglidingPuzzle>();
    puzzle->waittimeBetweenStages = std::move(waits);
    engine::Node& path = world.CreateNode("Path", &root);
    auto& spline = path.AddComponent<engine::splines::Spline>();
    for (const Vector3 at : {Vector3(0, 0, 0), Vector3(0, 0, 1000)})
      world.CreateNode("Point", &path).AddComponent<engine::splines::SplineControlPoint>().node().SetPosition(at);
    engine::Node& carrier = world.CreateNode("Carrier", &root);
    follower = &carrier.AddComponent<engine::splines::SplineFollower>();
    follower->SetSpline(&spline);
    engine::Node& gliderNode = world.CreateNode("Glider", &carrier);
    gliderNode.AddComponent<engine::SphereCollider>().isTrigger = true;
    body = &gliderNode.AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    glider = &gliderNode.AddComponent<GliderMovement>();
    glider->MaximumMovement = {5, 3};
    glider->speed = 1.0f;
    glider->returnTimer = 100.0f;
    glider->LookatContainer = &world.CreateNode("LookAt", &gliderNode);
    spawner = &world.CreateNode("Spawner", &carrier);
    spawner->SetLocalPosition({0, 0, 6});
    puzzle->ObjectSpawner = spawner;
    for (int i = 0; i < objects; ++i) {
      engine::Node& object = world.CreateNode(fmt::format("Memory{}", i));
      object.AddComponent<engine::SphereCollider>();
      object.AddComponent<DistanceScaler>();
      object.AddComponent<MoveTowards>();
      object.SetActive(false);
      puzzle->memoryObjects.emplace_back(&object);
      memories.push_back(&object);
    }
    root.SetActive(true);
    world.Step();
    world.log().Clear();
    Listen({"1CollectedObject", "2CollectedObject", "3CollectedObject"});
    return *puzzle;
  }

  // Flies the glider into the object: it stands on the glider for the next physics step.
  void Collect(engine::Node& object) {
    object.SetPosition(glider->node().position());
    world.StepSeconds(0.05);
  }

  engine::Node* mountain = nullptr;
  HangglidingPuzzle* puzzle = nullptr;
  engine::splines::SplineFollower* follower = nullptr;
  GliderMovement* glider = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Node* spawner = nullptr;
  std::vector<engine::Node*> memories;
};

TEST_F(HangglidingTest, EachCollectionIsAStageTellingItsNumberAndTheLastSolvesSilently) {
  HangglidingPuzzle& p = Scene(3, {0.0f, 1.0f, 3.0f});
  glider->InitGliding();
  EXPECT_FALSE(mountain->activeSelf());
  EXPECT_TRUE(follower->IsPlaying());
  p.StartPuzzleSystem();
  ASSERT_TRUE(memories[0]->activeSelf());
  EXPECT_EQ(memories[0]->GetComponent<MoveTowards>()->target.Get(), &glider->node());

  Collect(*memories[0]);
  EXPECT_EQ(p._stage, 1);
  engine::Node& container = *glider->LookatContainer;
  // A collected object hangs at the origin of the look-at container at three times its size, with
  // its scaler and its movement turned off so that they no longer change it.
  EXPECT_EQ(memories[0]->parent(), &container);
  EXPECT_EQ(memories[0]->localPosition(), Vector3(0.0f));
  EXPECT_EQ(memories[0]->localScale(), Vector3(3.0f));
  EXPECT_FALSE(memories[0]->GetComponent<DistanceScaler>()->enabled());
  EXPECT_FALSE(memories[0]->GetComponent<MoveTowards>()->allowMoveTowards);
  EXPECT_THAT(heard, ElementsAre("1CollectedObject"));

  // Entering again during the pause counts nothing (and does not grow it again).
  memories[0]->GetComponent<engine::Collider>()->SetEnabled(false);
  // A step with the collider off ends the contact, so switching it on again makes a new entry and
  // not a continued one.
  world.StepSeconds(0.05);
  memories[0]->GetComponent<engine::Collider>()->SetEnabled(true);
  world.StepSeconds(0.05);
  EXPECT_EQ(p._stage, 1);
  EXPECT_EQ(memories[0]->localScale(), Vector3(3.0f));

  // The pause before the second object is entry 1 (1 s), not entry 2.
  world.StepSeconds(0.8);
  // About 0.95 s have passed since the collection (three stretches of 0.05 and one of 0.8). The
  // next 0.2 pass 1 s but stay far below the 3 s of entry 2.
  EXPECT_FALSE(memories[1]->activeSelf());
  world.StepSeconds(0.2);
  ASSERT_TRUE(memories[1]->activeSelf());
  Collect(*memories[1]);
  world.StepSeconds(3.0);
  Collect(*memories[2]);
  EXPECT_TRUE(p.IsPuzzleSolved());
  // The extra steps give a third event time to arrive, since Scene listens for that one too.
  world.Step(2);
  EXPECT_THAT(heard, ElementsAre("1CollectedObject", "2CollectedObject"));
}

TEST_F(HangglidingTest, AnObjectMissedFor8SecondsComesBackElsewhereTwiceAsFast) {
  HangglidingPuzzle& p = Scene(1, {0.0f});
  spawner->SetLocalPosition({0, 0, 100});  // out of reach for a while
  p.StartPuzzleSystem();
  engine::Node& object = *memories[0];
  const auto& movement = *object.GetComponent<MoveTowards>();
  world.Step();
  const Vector3 first = object.position();
  const float speed = movement.speed;
  world.StepSeconds(7.9);
  ASSERT_GT(glm::distance(object.position(), first), 1.0f) << "it flew towards the glider meanwhile";
  // Together with the 7.9 s and the single step before them this passes 8 s, so just one respawn
  // has taken place.
  world.StepSeconds(0.15);
  EXPECT_FLOAT_EQ(movement.speed, speed * 2.0f);
  const Vector3 again = object.position() - spawner->position();
  EXPECT_NEAR(again.z, 0.0f, 0.6f);  // it has flown a few frames since
  // The bounds are the glider's MaximumMovement of 5 and 3, so a respawned object is within its
  // reach.
  EXPECT_LE(std::abs(again.x), 5.0f);
  EXPECT_LE(std::abs(again.y), 3.0f);
  EXPECT_GT(glm::distance(object.position(), first), 0.01f) << "a new place";
  world.StepSeconds(8.0);
  EXPECT_FLOAT_EQ(movement.speed, speed * 4.0f) << "each respawn doubles again";
}

TEST_F(HangglidingTest, OnlyCollidersWithADistanceScalerAreCollected) {
  HangglidingPuzzle& p = Scene(1, {0.0f});
  p.StartPuzzleSystem();
  // The rock has a collider and lies on the glider, so only the lacking DistanceScaler can keep it
  // from being collected.
  engine::Node& rock = world.CreateNode("Rock");
  rock.AddComponent<engine::SphereCollider>();
  rock.SetPosition(glider->node().position());
  world.StepSeconds(0.05);
  EXPECT_EQ(rock.parent(), nullptr);
  EXPECT_EQ(p._stage, 0);
}

TEST_F(HangglidingTest, SteeringPushesByTheInputsDirectionWithinTheBoxAndBanksWithTheSpeed) {
  Scene(1, {0.0f});
  glider->InitGliding();
  // Any input pushes at full strength; only inputs beyond 0.01 reset the idle timer.
  stick->value = {0.005f, 0.0f};
  world.StepSeconds(0.5);
  const float weak = body->velocity.x;
  EXPECT_GT(glider->timer, 0.4f);
  body->velocity = Vector3(0.0f);
  stick->value = {1.0f, 0.0f};
  world.StepSeconds(0.5);
  EXPECT_EQ(glider->timer, 0.0f);
  EXPECT_GT(weak, 0.0f);
  // Were the push proportional, 0.005 would give a two-hundredth of the full speed. Being within a
  // tenth of it shows that just the direction counts.
  EXPECT_NEAR(weak, body->velocity.x, body->velocity.x * 0.1f);

  // Kept within ±MaximumMovement of its local origin, whatever the speed.
  body->velocity = {400, -400, 0};
  // At a speed of 400 the glider would travel 80 units in this time, so ending exactly on 5 and -3
  // shows the clamp on both axes.
  world.StepSeconds(0.2);
  const Vector3 local = glider->node().localPosition();
  EXPECT_EQ(local.x, 5.0f);
  EXPECT_EQ(local.y, -3.0f);

  // Bank about the forward axis from the sideways speed, no speed none, rotationValue or
  // more the full 20 degrees (as half of it already does).
  stick->value = {0.0f, 0.0f};
  struct Case {
    float sideways, degrees;
  };
  // The angle is -4 degrees per unit of speed up to 5: 2.5 gives -10, 5 gives -20, and 10 stays at
  // -20. Negative speed banks the other way.
  for (const Case c : {Case{0.0f, 0.0f}, Case{2.5f, -10.0f}, Case{5.0f, -20.0f}, Case{10.0f, -20.0f},
                       Case{-30.0f, 20.0f}}) {
    // Each case starts level and centred, and Steer is called directly, so neither the previous
    // bank nor a physics step alters the result.
    glider->node().SetLocalRotation(engine::QuaternionIdentity());
    glider->node().SetLocalPosition(Vector3(0.0f));
    body->velocity = {c.sideways, 0, 0};
    glider->Steer();
    const engine::Quaternion expected = glm::angleAxis(glm::radians(c.degrees), Vector3(0, 0, 1));
    // A quaternion and its negation are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(glider->node().localRotation(), expected)), 1.0f, 1e-5f) << c.sideways;
  }
}

TEST_F(HangglidingTest, WithoutMemoryObjectsOneErrorAndNothingSpawns) {
  HangglidingPuzzle& p = Scene(0, {});
  p.StartPuzzleSystem();
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(world.log().Contains("no memory objects"));
  world.StepSeconds(9.0);
  EXPECT_FALSE(p.IsPuzzleSolved());
}

TEST_F(HangglidingTest, AMissingObjectIsSkippedAndAMissingPauseIsNoneEachWithAnError) {
  HangglidingPuzzle& p = Scene(2, {0.0f});
  // The null entry takes index 0 and is left out when the pauses are compared, which is why the
  // message says 2 objects and not 3. The first real object then uses pause 0, and the second has
  // no entry and comes at once.
  p.memoryObjects.insert(p.memoryObjects.begin(), nullptr);
  p.StartPuzzleSystem();
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(world.log().Contains("memory object 0"));
  EXPECT_TRUE(world.log().Contains("1 pauses for 2 memory objects"));
  EXPECT_TRUE(memories[0]->activeSelf());
  Collect(*memories[0]);
  world.Step();
  EXPECT_TRUE(memories[1]->activeSelf());
}

}  // namespace
}  // namespace Roadmoor::testing
