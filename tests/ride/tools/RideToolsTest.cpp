/*
 * Tests three ride helpers: switching objects by distance, putting traffic followers back to their
 * start, and moving a node to the player car. The tests prepare a scene, wake the component with
 * its fields already set, then change the scene and compare what the component leaves behind.
 * Fields are set through AddBeforeWaking or under an inactive parent, because what a component
 * finds as it wakes, such as which followers are enabled, is part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Renderer.h"
#include "ride/CarManager.h"
#include "ride/tools/ChangeByDistance.h"
#include "ride/tools/ResetCars.h"
#include "ride/tools/RoadTeleporter.h"
#include "tests/ride/CarTestSupport.h"
#include "tests/ride/scenery/SceneryTestSupport.h"

namespace Roadmoor::testing {
namespace {

using engine::Vector3;

// --- switching by distance ---

class ChangeByDistanceTest : public ::testing::Test {
 protected:
  ChangeByDistanceTest() {
    auto& cameras = w.CreateWith<CameraManager>("Cameras");
    cameras.registeredMainCamera = &camera.AddComponent<RegisteredCamera>();
    GameManager::Instance()->cameraManager = &cameras;
  }

  engine::testing::HeadlessWorld w;
  CarRide ride{w};
  engine::Node& camera = w.CreateNode("Camera");
  engine::Node& lamp = w.CreateNode("Lamp");
  engine::Node& glow = w.CreateNode("Glow");
};

TEST_F(ChangeByDistanceTest, ObjectsGoOnWithinTheDistanceAndOffBeyondOnlyOnAChange) {
  camera.SetPosition(Vector3(0, 0, 20));
  AddBeforeWaking<ChangeByDistance>(w.CreateNode("Switch"), [&](ChangeByDistance& c) {
    c.targetSceneNodes = {&lamp, nullptr, &glow};
  });
  w.Step();
  EXPECT_TRUE(lamp.activeSelf()) << "the scene's state until the first change";
  EXPECT_EQ(w.log().Matching("Switch").size(), 1u) << "the missing entry";
  glow.SetActive(false);
  // The lamp is switched off by hand at the origin: inside still, nothing changes it.
  const struct {
    float z;
    bool lamp, glow;
  } path[] = {{10.0f, true, false}, {9.99f, true, true}, {0.0f, true, true}, {5.0f, false, true},
              {10.0f, false, false}, {30.0f, false, false}, {2.0f, true, true}};
  for (const auto& step : path) {
    SCOPED_TRACE(step.z);
    camera.SetPosition(Vector3(0, 0, step.z));
    w.Step();
    EXPECT_EQ(lamp.activeSelf(), step.lamp);
    EXPECT_EQ(glow.activeSelf(), step.glow);
    if (step.z == 0.0f) lamp.SetActive(false);
  }
}

TEST_F(ChangeByDistanceTest, ALodGroupsReferencePointComesBeforeTheCamera) {
  // The camera is 50 away and would leave the lamp off, while the reference point is 3 from the
  // node, within the limit of 10.
  camera.SetPosition(Vector3(0, 0, 50));
  lamp.SetActive(false);
  engine::Node& node = w.CreateNode("Switch");
  auto& lod = node.AddComponent<engine::LODGroup>();
  lod.localReferencePoint = Vector3(3, 0, 0);
  AddBeforeWaking<ChangeByDistance>(node, [&](ChangeByDistance& c) {
    c.targetSceneNodes = {&lamp};
    c.lod = &lod;
  });
  w.Step();
  EXPECT_TRUE(lamp.activeSelf());
}

// --- traffic reset ---

TEST(ResetCarsTest, FollowersComeBackToTheirJitteredStartWithTheirStatesByIndex) {
  engine::testing::HeadlessWorld w;
  w.world().random().InitState(3);
  engine::Node& traffic = w.CreateNode("Traffic");
  // Inactive while the cars are built, so that the component added below wakes only once listMode
  // and the children are in place.
  traffic.SetActive(false);
  std::vector<engine::splines::SplineFollower*> followers;
  std::vector<ActivateOnVisible*> activations;
  for (int i = 0; i < 3; ++i) {
    engine::Node& car = w.CreateNode("Car" + std::to_string(i), &traffic);
    followers.push_back(&car.AddComponent<engine::splines::SplineFollower>());
    followers.back()->SetPosition(10.0f * static_cast<float>(i + 1));
    // Leaves activations with two entries, for cars 0 and 2, while the component's own list keeps
    // three with a null at index 1. Without that gap the third car's state would be applied to the
    // second.
    if (i == 1) continue;  // a car that is never switched by visibility
    engine::Node& shell = w.CreateNode("Shell", &car);
    shell.AddComponent<engine::MeshRenderer>();
    activations.push_back(&shell.AddComponent<ActivateOnVisible>());
  }
  followers[2]->SetEnabled(false);
  activations[0]->SetEnabled(false);
  auto& reset = traffic.AddComponent<ResetCars>();
  reset.listMode = ResetCars::ListMode::getFromChildren;
  traffic.SetActive(true);

  ASSERT_EQ(reset.activationScripts.size(), 3u);
  EXPECT_EQ(reset.activationScripts[1].Get(), nullptr);
  // Repeated because the jitter is random. The start must stay fixed at 10, 20 and 30: if each
  // reset built on the last jittered position, the sum could leave the 0.1 range after some
  // rounds.
  for (int round = 0; round < 20; ++round) {
    for (std::size_t i = 0; i < 3; ++i) {
      const float start = 10.0f * static_cast<float>(i + 1);
      EXPECT_GE(followers[i]->Position(), start);
      EXPECT_LE(followers[i]->Position(), start + 0.1f);
      followers[i]->SetPosition(500.0f);
      followers[i]->SetEnabled(i != 0);
    }
    activations[0]->SetEnabled(true);
    activations[1]->SetEnabled(false);
    reset.Reset();
    EXPECT_TRUE(followers[0]->enabled());
    EXPECT_TRUE(followers[1]->enabled());
    EXPECT_FALSE(followers[2]->enabled());
    EXPECT_FALSE(activations[0]->enabled());
    EXPECT_TRUE(activations[1]->enabled()) << "the third car's own component";
  }
}

// --- teleporting to the car ---

TEST(RoadTeleporterTest, PlacesItsTargetAtThePlayerCarsBodyTurnedAround) {
  engine::testing::HeadlessWorld w;
  CarRide ride{w};
  AddBeforeWaking<Car::CarManager>(w.CreateNode("Cars"), [](Car::CarManager& m) { m.SetPlayerCarName("PlayerCar"); });
  Spline& road = ride.Straight("Main", Vector3(0), Vector3(0, 0, 10), 4);
  RegisteredSplineMarker& start = CarRide::Mark(CarRide::At(road, 0), "Start");
  engine::Node& marker = w.CreateNode("Marker");
  auto& teleporter = AddBeforeWaking<RoadTeleporter>(w.CreateNode("Teleporter"),
                                              [&](RoadTeleporter& t) { t.teleportTarget = &marker; });
  teleporter.OnTeleport();
  EXPECT_TRUE(w.log().Contains("<b>[RoadTeleporter.OnTeleport]:</b> RoadTeleporter 'Teleporter' OnTeleport() called!"));
  EXPECT_EQ(marker.position(), Vector3(0)) << "no player car yet";

  engine::Node& body = w.CreateNode("Body");
  ride.SpawnCar("PlayerCar", CarRide::Config(), &start, [&](CarRide::Car& car) {
    auto& model = car.car->node().AddComponent<Car::CarModelController>();
    model._carModel = &body;
    car.car->_carModelController = &model;
    car.car->_autoUpdate = false;
  });
  body.SetPosition(Vector3(4, 5, 6));
  body.SetRotation(engine::QuaternionEuler(Vector3(10, 20, 0)));
  teleporter.OnTeleport();
  EXPECT_EQ(marker.position(), Vector3(4, 5, 6));
  // A half turn about the body's own up axis adds 180 to the yaw, 20 to 200, and reverses the
  // pitch, 10 to -10.
  const engine::Quaternion expected = engine::QuaternionEuler(Vector3(-10, 200, 0));
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::fabs(glm::dot(marker.rotation(), expected)), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace Roadmoor::testing
