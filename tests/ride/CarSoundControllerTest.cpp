/*
 * Tests when a car's engine sound starts and stops, judged by the car's speed against a threshold
 * of 0.1. Spawn() gives the car a speed controller and a sound controller; a test sets the speed,
 * steps the world and compares two things. IsEnginePlaying() is the controller's own state, while
 * the emitter's IsPlaying() shows whether sound is really heard, and the two part when the emitter
 * or the audio service is missing.
 */
#include <gtest/gtest.h>

#include "ride/CarSoundController.h"
#include "ride/CarSpeedController.h"
#include "tests/ride/CarTestSupport.h"

namespace Roadmoor::testing {
namespace {

using Car::SpeedValue;
using Car::SpeedValueType;
using Roadmoor::Car::CarSpeedController;

class CarSoundTest : public ::testing::Test {
 protected:
  struct SoundCar : CarRide::Car {
    CarSpeedController* speed;
    CarSoundController* sound;
  };

  // A car whose engine is "event:/Car/Engine" on the emitter of that name, starting at 0.1.
  SoundCar Spawn(const std::string& emitterName) {
    auto config = CarRide::Config();
    config->globalCarSpeedSoundParam = "CarSpeed";
    config->carEngineEmitterName = emitterName;
    config->carEngineSoundEvent = "event:/Car/Engine";
    // The car starts exactly on the threshold, so the engine is not running before a test raises
    // the speed.
    config->startSpeedValue = {SpeedValueType::Absolute, 0.1f};
    SoundCar made{};
    static_cast<CarRide::Car&>(made) = ride.SpawnCar("PlayerCar", config, &start, [&](CarRide::Car& car) {
      made.speed = &car.car->node().AddComponent<CarSpeedController>();
      made.sound = &car.car->node().AddComponent<CarSoundController>();
      car.car->_carSpeedController = made.speed;
      car.car->_carSoundController = made.sound;
    });
    return made;
  }

  engine::testing::HeadlessWorld w{{.headlessStep = 0.05}};
  CarAudio audio{w};
  CarRide ride{w};
  Spline& main = ride.Straight("Main", Vector3(0), Vector3(0, 0, 10), 6);
  RegisteredSplineMarker& start = CarRide::Mark(CarRide::At(main, 0), "Start");
};

// Around the threshold of 0.1 the engine starts above it, stops below it and keeps its state
// on it; without its emitter it is silent but still counts as running.
TEST_F(CarSoundTest, TheEngineStartsAboveTheThresholdStopsBelowItAndKeepsItsStateOnIt) {
  struct Step {
    float speed;
    bool running;
  };
  // The speed 0.1 appears three times with different results: silent at first, running after 0.11,
  // and silent again after 0.09. Only the state before it decides.
  const Step steps[] = {{0.1f, false},  {0.11f, true}, {0.1f, true},
                        {0.09f, false}, {0.1f, false}, {0.2f, true}};
  for (const char* emitter : {"Engine", "Nowhere"}) {
    SCOPED_TRACE(emitter);
    const auto car = Spawn(emitter);
    const bool heard = std::string(emitter) == "Engine";
    for (const Step& step : steps) {
      SCOPED_TRACE(step.speed);
      car.speed->ChangeSpeed(SpeedValue(SpeedValueType::Absolute, step.speed));
      w.Step();
      EXPECT_EQ(car.sound->IsEnginePlaying(), step.running);
      EXPECT_EQ(audio.engineEmitter->IsPlaying(), heard && step.running);
    }
    // The last step leaves the engine running at 0.2. The car is switched off and the emitter
    // stopped, or the round without an emitter would find the old sound still playing.
    car.car->node().SetActive(false);
    audio.engineEmitter->Stop();
  }
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CarSoundTest, WithoutAnAudioServiceTheEngineIsSilentAfterOneError) {
  // The service is taken away before the spawn because the car looks for it as it starts; the
  // error is expected before the first step.
  Tarnwick::Services::ServiceLocator::Instance()->Deregister(*audio.sound);
  const auto car = Spawn("Engine");
  EXPECT_EQ(w.log().Matching("its engine stays silent").size(), 1u);
  car.speed->ChangeSpeed(SpeedValue(SpeedValueType::Absolute, 5.0f));
  w.Step();
  // The state follows the speed alone, so the engine counts as running although nothing is heard.
  EXPECT_TRUE(car.sound->IsEnginePlaying());
  EXPECT_FALSE(audio.engineEmitter->IsPlaying());
}

}  // namespace
}  // namespace Roadmoor::testing
