/*
 * Tests how the car's visible body and steering wheel follow its two axles. Spawn() hangs a body
 * with a wheel under it on a car and decides whether the car updates itself. Tests of the driving
 * car let the world step and compare the body with the axles; the steering test places the axles
 * by hand and calls UpdateSubController() directly. Rotations are compared through Likeness(),
 * where 0.99999 allows a difference of about half a degree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ride/CarModelController.h"
#include "tests/ride/CarTestSupport.h"

namespace Roadmoor::testing {
namespace {

using Car::CarModelController;
using engine::Quaternion;

// 1 for the same rotation, whichever sign the quaternion carries.
float Likeness(const Quaternion& a, const Quaternion& b) { return std::fabs(glm::dot(a, b)); }

class CarModelTest : public ::testing::Test {
 protected:
  struct ModelCar : CarRide::Car {
    CarModelController* model;
    engine::Node* body;
    engine::Node* wheel;
  };

  ModelCar Spawn(std::shared_ptr<CarConfig> config, bool autoUpdate) {
    ModelCar made{};
    // Only the base part is assigned. The callback has already filled model, body and wheel during
    // the spawn, and this assignment leaves them as they are.
    static_cast<CarRide::Car&>(made) =
        ride.SpawnCar("PlayerCar", std::move(config), &start, [&](CarRide::Car& car) {
          engine::Node& node = car.car->node();
          made.model = &node.AddComponent<CarModelController>();
          made.body = &w.CreateNode("Body");
          made.wheel = &w.CreateNode("Wheel", made.body);
          // The wheel rests at a tilt, so a turn that replaced its rotation instead of adding to
          // it would show.
          made.wheel->SetLocalRotation(BASE);
          made.model->_carModel = made.body;
          made.model->_steeringWheel = made.wheel;
          car.car->_carModelController = made.model;
          car.car->_autoUpdate = autoUpdate;
        });
    return made;
  }

  const Quaternion BASE = engine::QuaternionEuler(Vector3(20, 0, 0));
  engine::testing::HeadlessWorld w{{.headlessStep = 0.05}};
  CarRide ride{w};
  // The road runs diagonally, so a body left facing along a world axis would fail the direction
  // check.
  Spline& main = ride.Straight("Main", Vector3(0), Vector3(10, 0, 10), 6);
  RegisteredSplineMarker& start = CarRide::Mark(CarRide::At(main, 0), "Start");
};

TEST_F(CarModelTest, TheBodyStandsOnOneAxleLookingAtTheOther) {
  for (const auto direction : {Car::LookAtDirection::FrontToRear, Car::LookAtDirection::RearToFront}) {
    const bool frontToRear = direction == Car::LookAtDirection::FrontToRear;
    SCOPED_TRACE(frontToRear);
    auto config = CarRide::Config();
    config->lootAtDirection = direction;
    config->steeringWheelRotationAxis = Vector3(0, 0, 1);
    const auto car = Spawn(config, true);
    w.Step(5);
    const Vector3 front = car.front->node().position();
    const Vector3 rear = car.rear->node().position();
    const Vector3 at = frontToRear ? front : rear;
    const Vector3 way = glm::normalize(frontToRear ? rear - front : front - rear);
    EXPECT_NEAR(glm::distance(car.body->position(), at), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(car.body->forward(), way), 0.0f, 1e-4f);
    // A straight road does not steer.
    EXPECT_GT(Likeness(car.wheel->localRotation(), BASE), 0.99999f);
    // The next round spawns another car under the same name on the same road, so this one is
    // switched off first.
    car.car->node().SetActive(false);
  }
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

// The rear axle heads along +z; the front axle stands 5 degrees to its left (a = 5).
TEST_F(CarModelTest, TheSteeringWheelTurnsByTheSteeringAngleTimesItsSensitivity) {
  auto config = CarRide::Config();
  config->steeringWheelSensitivity = 2.0f;
  // The axis has length 3 on purpose: the expected turn uses (0, 0, 1), so the length must not
  // change the angle.
  config->steeringWheelRotationAxis = Vector3(0, 0, 3);
  const auto car = Spawn(config, false);
  car.rear->node().SetPosition(Vector3(1, 0, 1));
  car.rear->node().SetRotation(engine::QuaternionIdentity());
  const float left = glm::radians(-5.0f);
  // The front axle is 3.5 from the rear along the ground and also raised by 0.7. The height must
  // not count: the angle stays at -5 degrees, and with a sensitivity of 2 the wheel turns by -10.
  car.front->node().SetPosition(Vector3(1, 0, 1) + 3.5f * Vector3(std::sin(left), 0.2f, std::cos(left)));
  car.model->UpdateSubController(0.0f);
  // Multiplying the turn on the right applies it about the wheel's own tilted axis.
  const Quaternion turned = BASE * glm::angleAxis(glm::radians(-10.0f), Vector3(0, 0, 1));
  EXPECT_GT(Likeness(car.wheel->localRotation(), turned), 0.99999f);

  // The wheel has to keep steering without a body. With the front axle straight ahead it returns
  // exactly to its resting tilt, so turns do not add up from update to update.
  car.model->_carModel = nullptr;
  car.front->node().SetPosition(Vector3(1, 0, 4.5f));
  car.model->UpdateSubController(0.0f);
  EXPECT_GT(Likeness(car.wheel->localRotation(), BASE), 0.99999f);
}

TEST_F(CarModelTest, ACarWithoutABodyLogsOneErrorNamingIt) {
  auto config = CarRide::Config();
  config->steeringWheelRotationAxis = Vector3(0, 0, 1);
  ride.SpawnCar("Bare", config, &start, [&](CarRide::Car& made) {
    auto& model = made.car->node().AddComponent<CarModelController>();
    made.car->_carModelController = &model;
  });
  // Several steps pass, yet the error must appear once and not once per step.
  w.Step(3);
  EXPECT_EQ(w.log().Matching("Bare").size(), 1u);
}

}  // namespace
}  // namespace Roadmoor::testing
