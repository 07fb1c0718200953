/*
 * Checks how the firefly swarm follows its targets, and how the puzzle built on it runs from the
 * flight to the photo. Particles move towards targets, targets ride on splines, and their speed
 * comes from the player's look and the car's alignment. SwarmTest steps the swarm by hand with
 * Frame(), whereas FireflyPuzzleTest lets the world drive it through FireFlyPuzzleSystem. Swarm()
 * must run first in both, since it fills the shared swarm, particles and followers pointers. The
 * arrival event makes the photo possible, and the photo's event solves the puzzle; both are
 * delivered when the world steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineControlPoint.h"
#include "engine/splines/SplineFollower.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/animation/AnimationEventCaller.h"
#include "puzzles/fireflies/FireFlyPuzzleSystem.h"
#include "puzzles/fireflies/FireFlySystem.h"
#include "ride/CarManager.h"
#include "ride/CarModelController.h"
#include "ride/RegisteredCarController.h"
#include "tests/puzzles/CloseUpFixture.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using engine::Vector3;

constexpr const char* SWARM_DIVISOR_ERROR = "Divisor is 0, avoided DivideByZeroException.";

// A swarm whose targets each stand at the start of a straight road of their own, 10 m long.
class SwarmTest : public CloseUpTest {
 protected:
  // The defaults are the full case; a test overrides the fields it is about. 250 does not divide
  // by three, which leaves a remainder for the last target.
  struct Options {
    std::vector<Vector3> targets = {{0, 0, 100}, {0, 50, 100}, {50, 0, 100}};
    int particles = 250;
    float radius = 0.0f;  // each particle's goal is its target's position
    bool particleSystem = true;
    bool followers = true;
  };

  SwarmTest() {
    // A fixed seed gives the particles the same random offsets in each run.
    engine::Random::Shared().InitState(11);
    world.world().time().maximumDeltaTime = 10.0;  // frames of over a second reach the swarm whole
  }

  // The flags leave out the particle system or the followers, so that an incomplete swarm can be
  // built the same way. The swarm is returned already started.
  FireFlySystem& Swarm(const Options& options) {
    engine::Node& node = world.CreateNode("Swarm");
    // Inactive until the target list is complete, because the swarm looks through its targets and
    // pauses their followers when it wakes.
    node.SetActive(false);
    if (options.particleSystem) {
      particles = &node.AddComponent<engine::ParticleSystem>();
      // No emission of its own, so the particle count is exactly the one that Live() sets.
      particles->rateOverTime = 0.0f;
    }
    swarm = &node.AddComponent<FireFlySystem>();
    swarm->psys = particles;
    swarm->radius = options.radius;
    for (std::size_t k = 0; k < options.targets.size(); ++k) {
      const Vector3 start = options.targets[k];
      engine::Node& road = world.CreateNode(fmt::format("Road{}", k));
      auto& spline = road.AddComponent<engine::splines::Spline>();
      for (const Vector3 at : {start, start + Vector3(0, 0, 10)})
        world.CreateNode("Point", &road).AddComponent<engine::splines::SplineControlPoint>().node().SetPosition(at);
      engine::Node& point = world.CreateNode(fmt::format("Target{}", k));
      point.SetPosition(start);
      FireFlySystem::Target target{nullptr, &point, 0.0f};
      if (options.followers) {
        auto& follower = point.AddComponent<engine::splines::SplineFollower>();
        follower.SetSpline(&spline);
        // Playing beforehand makes the pause visible; a follower that was stopped from the outset
        // would prove nothing.
        follower.Play();  // the swarm pauses them
        target.controller = &follower;
        followers.push_back(&follower);
      }
      swarm->targetList.push_back(target);
    }
    node.SetActive(true);
    if (particles) Live(options.particles);
    swarm->StartSystem();
    return *swarm;
  }
  // Particles at the origin that live for ever.
  void Live(int count) {
    engine::Particle p;
    p.remainingLifetime = p.startLifetime = std::numeric_limits<float>::infinity();
    particles->SetParticles(std::vector<engine::Particle>(static_cast<std::size_t>(count), p));
  }

  // One frame of `seconds`, then the swarm's step without the look rule.
  void Frame(double seconds, bool dynamicSpeed = false, float dotCar = 0.0f) {
    // The world's step advances the clock by the given time. The swarm is then updated by hand, as
    // there is no puzzle here to do it, and moves by that same frame time.
    world.world().SetHeadlessStep(seconds);
    world.Step();
    swarm->UpdateSystem(dynamicSpeed, dotCar);
  }
  [[nodiscard]] Vector3 ParticleAt(int i) const { return particles->particles()[static_cast<std::size_t>(i)].position; }

  FireFlySystem* swarm = nullptr;
  engine::ParticleSystem* particles = nullptr;
  std::vector<engine::splines::SplineFollower*> followers;
};

TEST_F(SwarmTest, ParticlesAreSplitIntoEqualBlocksInIndexOrderAndTheLastTakesTheRest) {
  const Options options;
  Swarm(options);
  for (const auto* follower : followers) EXPECT_FALSE(follower->IsPlaying()) << "paused at creation";
  Frame(1.5);  // over a second: every particle lands on its goal
  struct Block {
    int first, last, target;
  };
  // 250 / 3 gives blocks of 83: particles 0 to 82 and 83 to 165. The last block takes the
  // remainder as well, 166 to 249, which makes 84.
  for (const Block& b : {Block{0, 82, 0}, Block{83, 165, 1}, Block{166, 249, 2}})
    for (int i = b.first; i <= b.last; ++i)
      ASSERT_EQ(ParticleAt(i), options.targets[static_cast<std::size_t>(b.target)]) << "particle " << i;
  // The swarm's position is the mean of its particles, so the targets weigh 83, 83 and 84. For x
  // that is 84 * 50 / 250 = 16.8, not the 16.67 of a plain mean of the targets.
  const Vector3 centre = (83.0f * options.targets[0] + 83.0f * options.targets[1] + 84.0f * options.targets[2]) / 250.0f;
  EXPECT_NEAR(glm::distance(swarm->GetPosition(), centre), 0.0f, 1e-3f);
}

TEST_F(SwarmTest, EachFrameAParticleClosesTheFrameTimesShareOfItsWay) {
  Swarm({.targets = {{0, 0, 120}}, .particles = 1});
  // The share is the frame time in seconds: 1/120 of 120 m is 1 m. The next frame takes 1/120 of
  // the 119 m left, so the steps shrink as the goal comes nearer.
  Frame(1.0 / 120.0);
  EXPECT_NEAR(ParticleAt(0).z, 1.0f, 1e-4f);
  Frame(1.0 / 120.0);
  EXPECT_NEAR(ParticleAt(0).z, 1.0f + 119.0f / 120.0f, 1e-4f);
  // Two seconds would be twice the way; the share stops at the whole, so the particle lands on the
  // goal and does not overshoot.
  Frame(2.0);
  EXPECT_EQ(ParticleAt(0), Vector3(0, 0, 120));
}

TEST_F(SwarmTest, OffsetsAreTurnedWithTheirTargetAndScaledByTheRadius) {
  Swarm({.targets = {{0, 0, 0}}, .particles = 50, .radius = 2.0f});
  // 90 degrees a second over the one-second frame is a quarter turn, which carries the x axis onto
  // the y axis.
  swarm->targetList[0].rotSpeed = 90.0f;
  Frame(1.0);
  // One second at 90 degrees a second about the target's forward axis.
  const engine::Quaternion turn = swarm->targetList[0].target->rotation();
  EXPECT_NEAR(glm::dot(turn * Vector3(1, 0, 0), Vector3(0, 1, 0)), 1.0f, 1e-4f);
  // Turning keeps an offset's length, so a particle that has landed stays within the radius of 2
  // around the target at the origin.
  for (int i = 0; i < 50; ++i) EXPECT_LE(glm::length(ParticleAt(i)), 2.0f + 1e-4f);
  EXPECT_GT(glm::length(ParticleAt(0)), 0.0f);
}

TEST_F(SwarmTest, TheLookRuleSetsTheTargetsSpeed) {
  Swarm({});
  struct Case {
    float look, dotCar, factor;
  };
  // With a needed precision of 0.8, a look of 0.9 is half way through the range up to 1, and the
  // expected 0.25 is the square of that half. A car value of -0.6 gives 0.6 by itself. The last
  // case has both, and the larger wins: 0.6, not the sum of 0.85.
  for (const Case& c : {Case{0.9f, 0.0f, 0.25f}, Case{0.7f, 0.0f, 0.0f}, Case{1.0f, 0.5f, 1.0f}, Case{0.7f, -0.6f, 0.6f},
                        Case{0.9f, -0.6f, 0.6f}})
    EXPECT_NEAR(swarm->SpeedFactor(c.look, c.dotCar), c.factor, 1e-5f) << c.look << " " << c.dotCar;
  // The range from the precision up to 1 is now empty, so scaling the look by it would divide by
  // zero.
  swarm->neededLookAtPrecision = 1.0f;
  EXPECT_EQ(swarm->SpeedFactor(1.0f, 0.0f), 0.0f) << "no range left for looking, no division by it";

  swarm->neededLookAtPrecision = 0.8f;
  Frame(1.0 / 72.0, true, -0.6f);  // no camera: only the car's rule
  // The car's rule gives a factor of 0.6, which scales the swarm's target speed to 3.6.
  for (const auto* follower : followers) EXPECT_NEAR(follower->Speed(), 3.6f, 1e-5f);
}

TEST_F(SwarmTest, TargetsStartOneASpreadApartAndArrivalIsSentOnce) {
  Swarm({});
  swarm->spread = 2.0f;
  Listen({FireFlySystem::ARRIVED_EVENT});
  std::vector<float> starts;
  const float begin = engine::Time::time();
  // Five seconds at 72 frames a second, enough to see the third target leave at about 4 seconds.
  for (int frame = 0; frame < 72 * 5; ++frame) {
    Frame(1.0 / 72.0);
    // The size of starts is the index of the next follower to wait for, so a start is noted once,
    // in the first frame that shows it playing. This holds because the targets leave in list
    // order.
    for (std::size_t k = starts.size(); k < followers.size() && followers[k]->IsPlaying(); ++k)
      starts.push_back(engine::Time::time() - begin);
  }
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0], 0.0f, 2.0f / 72.0f);
  // Each expiry takes its own frame: a start is a frame or two late per spread.
  EXPECT_NEAR(starts[1], 2.0f, 4.0f / 72.0f);
  EXPECT_NEAR(starts[2], 4.0f, 6.0f / 72.0f);
  EXPECT_TRUE(heard.empty());

  // Puts the targets at the end of their roads instead of waiting out the flight. Five frames then
  // see them there, while the event must come once; the extra world step delivers what is still
  // queued.
  for (auto* follower : followers) follower->SetRelativePosition(1.0f);
  for (int frame = 0; frame < 5; ++frame) Frame(1.0 / 72.0);
  world.Step();
  EXPECT_THAT(heard, ElementsAre(FireFlySystem::ARRIVED_EVENT)) << "once, though the targets stay at their ends";
  EXPECT_TRUE(swarm->allTargetsArrivedAtEnd);
}

TEST_F(SwarmTest, TooFewParticlesOrNoTargetLeaveTheParticlesWithAnErrorEachFrame) {
  struct Case {
    int particles;
    std::vector<Vector3> targets;
  };
  // Both cases end in a zero: 2 particles over 3 targets is 2 / 3 = 0 in whole numbers, and the
  // second has no targets to divide by.
  const std::vector<Case> cases = {{2, {{0, 0, 5}, {0, 5, 5}, {5, 0, 5}}}, {5, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targets.size());
    world.log().Clear();
    Swarm({.targets = c.targets, .particles = c.particles});
    Frame(1.5);
    Frame(1.5);
    // One line per frame for the two frames, and the particles stay at the origin where Live() put
    // them.
    EXPECT_EQ(world.log().Matching(SWARM_DIVISOR_ERROR).size(), 2u);
    for (int i = 0; i < c.particles; ++i) EXPECT_EQ(ParticleAt(i), Vector3(0.0f));
    EXPECT_EQ(swarm->GetPosition(), Vector3(0.0f));
    // Removed at once, before the next case builds its own swarm. The follower list is emptied
    // too, because Swarm() appends to it.
    engine::Object::DestroyImmediate(&swarm->node());
    followers.clear();
  }
}

TEST_F(SwarmTest, ASwarmWithoutParticlesOrWithABrokenTargetSaysSoOnceAndRunsWithTheRest) {
  Swarm({.particleSystem = false});
  EXPECT_EQ(world.log().Matching("(Swarm) has no particle system").size(), 1u);
  Frame(1.0 / 72.0);
  // Without particles the update has to stop before it comes to the division into blocks.
  EXPECT_FALSE(world.log().Contains(SWARM_DIVISOR_ERROR));

  world.log().Clear();
  // Built by hand, since Swarm() gives followers to its targets either throughout or not at all,
  // and this case needs one of each.
  engine::Node& node = world.CreateNode("Swarm2");
  node.SetActive(false);
  particles = &node.AddComponent<engine::ParticleSystem>();
  particles->rateOverTime = 0.0f;
  swarm = &node.AddComponent<FireFlySystem>();
  swarm->psys = particles;
  swarm->radius = 0.0f;
  engine::Node& good = world.CreateNode("Good");
  good.SetPosition({0, 0, 9});
  auto& follower = good.AddComponent<engine::splines::SplineFollower>();
  // The first target has no follower and is dropped, so the four particles form a single block on
  // "Good". Were it still counted, the blocks would be two and two.
  swarm->targetList = {{nullptr, &world.CreateNode("NoFollower"), 0.0f}, {&follower, &good, 0.0f}};
  node.SetActive(true);
  EXPECT_EQ(world.log().Matching("(Swarm2) a target without a spline follower").size(), 1u);
  Live(4);
  swarm->StartSystem();
  Frame(1.5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ParticleAt(i), Vector3(0, 0, 9)) << "all on the target left";
}

// The puzzle around a swarm: the magic camera with its photo animation, and its interactable
// "MagicCam" with the interaction "Photo".
class FireflyPuzzleTest : public SwarmTest {
 protected:
  // Builds the swarm first, then the interactable and the camera model, and the puzzle last,
  // because the puzzle is given references and names that belong to the others.
  FireFlyPuzzleSystem& Puzzle() {
    Swarm({});
    engine::Node& camNode = world.CreateNode("MagicCam");
    camNode.SetActive(false);
    photoInteractable = &camNode.AddComponent<RegisteredInteractable>();
    photoInteractable->_interactions = {Roadmoor::Interaction("Photo")};
    // Both the interactable and its interaction start switched off, so a photo that becomes
    // possible later is the puzzle's doing.
    photoInteractable->_localIsInteractable = false;
    camNode.SetActive(true);
    photoInteractable->DisableInteraction("Photo");

    magicCamera = &world.CreateNode("MagicCameraModel");
    magicCamera->SetActive(false);
    auto controller = std::make_shared<engine::AnimatorController>();
    // "PhotoTaken" stands behind "Idle", so finding the animator in it shows that the puzzle
    // played the animation.
    controller->layers = {engine::AnimatorControllerLayer{"", {{"Idle", 1.0f, true}, {"PhotoTaken", 2.0f, false}}}};
    magicCamera->AddComponent<engine::Animator>().SetRuntimeAnimatorController(controller);
    caller = &magicCamera->AddComponent<AnimationEventCaller>();
    photo = &world.CreateNode("Photo");
    // Hidden beforehand, like the camera model, so that the solve has something visible to switch
    // on.
    photo->SetActive(false);

    engine::Node& node = world.CreateNode("FireflyPuzzle");
    node.SetActive(false);
    puzzle = &node.AddComponent<FireFlyPuzzleSystem>();
    puzzle->fireflySystem = swarm;
    puzzle->targetInteractable = "MagicCam";
    puzzle->targetInteraction = "Photo";
    puzzle->magicCameraObject = magicCamera;
    puzzle->photoInCamera = photo;
    node.SetActive(true);
    Listen({FireFlyPuzzleSystem::STARTED_EVENT, "MagicCamBackToDashboard", "PhotoToDashboard"});
    world.Step();  // the interactable and the car register in their first frame
    return *puzzle;
  }
  bool PhotoOn() {
    Roadmoor::Interaction* interaction = nullptr;
    // The interactable as a whole and the single interaction must both be on. The lookup comes
    // before the flag is read, because the pointer is null until the lookup succeeds.
    return photoInteractable->IsInteractable() && photoInteractable->TryGetInteraction("Photo", interaction) &&
           interaction->Enabled;
  }

  FireFlyPuzzleSystem* puzzle = nullptr;
  RegisteredInteractable* photoInteractable = nullptr;
  engine::Node* magicCamera = nullptr;
  engine::Node* photo = nullptr;
  AnimationEventCaller* caller = nullptr;
};

TEST_F(FireflyPuzzleTest, ThePhotoAfterTheArrivalSolvesAndItsAnimationSendsTheTwoEventsOnce) {
  Puzzle().StartPuzzleSystem();
  world.Step();
  EXPECT_THAT(heard, ElementsAre(FireFlyPuzzleSystem::STARTED_EVENT));
  EXPECT_TRUE(swarm->isRunning);
  EXPECT_FALSE(PhotoOn());

  // The arrival is sent by hand instead of flying the swarm to its end, and takes effect in the
  // next step, when queued events are handed out.
  Hub().eventSystem.SendEvent(FireFlySystem::ARRIVED_EVENT);
  world.Step();
  EXPECT_TRUE(PhotoOn()) << "the photo becomes possible";

  // The event's name joins the puzzle's two settings, the interactable "MagicCam" and the
  // interaction "Photo".
  Hub().eventSystem.SendEvent("MagicCam.Photo");
  world.Step();
  EXPECT_TRUE(puzzle->IsPuzzleSolved());
  EXPECT_FALSE(PhotoOn());
  EXPECT_FALSE(swarm->node().activeSelf()) << "the swarm is stopped";
  EXPECT_TRUE(magicCamera->activeSelf());
  EXPECT_TRUE(photo->activeSelf());
  EXPECT_TRUE(magicCamera->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("PhotoTaken"));

  heard.clear();
  // Stands in for the moment in the clip that calls back, so the test need not play the animation
  // to that point.
  caller->CallAnimationevent1();
  world.Step();
  EXPECT_THAT(heard, ElementsAre("MagicCamBackToDashboard", "PhotoToDashboard"));
  caller->CallAnimationevent1();  // no longer listened to
  // Cleared before the step that delivers events, so the check below would still catch any sent by
  // the repeated callback or by the direct stop. The single log line belongs to the direct call,
  // which shows that the callback no longer gets through.
  heard.clear();
  puzzle->StopCameraAnimation();
  world.Step();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(world.log()
                .Matching("[FireFlyPuzzle] (FireflyPuzzle) StopCameraAnimation() called twice! This should never happen!")
                .size(),
            1u);
}

TEST_F(FireflyPuzzleTest, FastForwardTakesThePhotoAtTheNextDrain) {
  Puzzle().StartPuzzleSystem();
  // Sends the photo's event without waiting for the swarm to arrive, so the solve follows the same
  // path as a real photo, one step later.
  puzzle->FastForwardPuzzle();
  EXPECT_FALSE(puzzle->IsPuzzleSolved()) << "only sent";
  world.Step();
  EXPECT_TRUE(puzzle->IsPuzzleSolved());
  EXPECT_TRUE(magicCamera->activeSelf());
}

TEST_F(FireflyPuzzleTest, TheCarGoesByItsAlignmentWithTheSwarmThenByItsDistanceToTheFollowedNode) {
  Puzzle();
  Car::RegisteredCarController* car = GameManager::Instance()->CarManager()->GetCar();
  ASSERT_NE(car, nullptr);
  engine::Node& body = world.CreateNode("Body");
  body.SetPosition({0, 0, 130});  // forward along +z, the swarm behind it
  auto& model = car->node().AddComponent<Car::CarModelController>();
  model._carModel = &body;
  car->_carModelController = &model;
  puzzle->StartPuzzleSystem();
  // Puts the particles back at the origin, so that the long frame below has to carry them to their
  // targets again.
  Live(250);
  // Held still, so that the targets do not move off while the particles land on them.
  for (auto* follower : followers) follower->Pause();
  world.world().time().maximumDeltaTime = 10.0;
  world.world().SetHeadlessStep(1.5);  // the particles land on their targets in one frame
  world.Step();
  world.Step();
  // Points from the swarm to the car. With the swarm's centre near (16.8, 16.6, 100) and the car
  // at z = 130, its dot with the forward axis is about 30 / 38.2 = 0.79: positive while the swarm
  // is behind the car.
  const Vector3 away = engine::Normalize(body.position() - swarm->GetPosition());
  EXPECT_NEAR(puzzle->dotCar, glm::dot(away, body.forward()), 1e-4f);
  EXPECT_EQ(puzzle->carSpeed.type, Car::SpeedValueType::AbsoluteMultiplier);
  EXPECT_NEAR(puzzle->carSpeed.speed, engine::Clamp01(puzzle->dotCar), 1e-5f);
  EXPECT_GT(puzzle->carSpeed.speed, 0.5f);

  // Moves the car to the near side of the swarm, which turns the sign of the alignment. The clamp
  // then stops the car, while the negated value drives the targets.
  body.SetPosition({0, 0, 80});  // the swarm now ahead of it
  world.Step();
  world.Step();
  EXPECT_LT(puzzle->dotCar, 0.0f);
  EXPECT_EQ(puzzle->carSpeed.speed, 0.0f);
  for (const auto* follower : followers)
    EXPECT_NEAR(follower->Speed(), engine::Clamp01(-puzzle->dotCar) * swarm->targetSpeed, 1e-4f)
        << "a swarm ahead of the car hurries on";

  engine::Node& followed = world.CreateNode("Followed");
  // 5 m ahead with a follow distance of 10 gives 5 / 10 = 0.5 as the car's speed. From
  // StartFollow() on, this distance replaces the alignment with the swarm.
  followed.SetPosition(body.position() + Vector3(0, 0, 5));
  puzzle->followDistance = 10.0f;
  puzzle->StartFollow(&followed);
  world.Step();
  EXPECT_FALSE(puzzle->dynamicSpeedAdjustment);
  EXPECT_NEAR(puzzle->carSpeed.speed, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace Roadmoor::testing
