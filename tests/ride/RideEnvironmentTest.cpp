/*
 * Checks how the environment manager moves a ride from one environment to another: it reverts the
 * old one, applies light, fog, sound, car speed and camera of the new one, and tells the narrative
 * hub. The fixture builds a whole headless ride, with services first, then the car and cameras,
 * then two environments. Tests call the manager or raise the events it listens to, step the world
 * in frames of 0.1 s, and read the results from RenderSettings, the audio runtime, the speed
 * controller and the log. RenderSettings and the audio runtime are global, while the components
 * live in the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioRuntime.h"
#include "engine/render/RenderSettings.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/settings/SettingsService.h"
#include "interaction/RegisteredActivateable.h"
#include "presentation/cameras/CameraManager.h"
#include "ride/CarManager.h"
#include "ride/CarSpeedController.h"
#include "ride/RideEnvironmentManager.h"
#include "tests/ride/CarTestSupport.h"

namespace Roadmoor::testing {
namespace {

using Car::CarSpeedController;
using Car::SpeedValue;
using Car::SpeedValueType;
using engine::RenderSettings;
using engine::audio::SoundEventEmitter;

// A ride with the scene, settings and audio services, the narrative hub and its update hub,
// a camera manager, a player car with a speed controller, and the environments "OpenRoad"
// (dense fog, road ambience and music, car at twice the base speed over 2 s, camera "Dash")
// and "Night" (thin fog, night music, no ambience).
class RideEnvironmentTest : public ::testing::Test {
 protected:
  // The order matters: the services are registered and the sound service is ready before the ride
  // is built, and the car exists before its speed event is subscribed to. The environments come
  // last.
  RideEnvironmentTest() {
    RenderSettings::Reset();
    engine::Node& services = w.CreateNode("Services");
    auto& locator = services.AddComponent<Tarnwick::Services::ServiceLocator>();
    scenes = &services.AddComponent<Tarnwick::Services::SceneManagementService>();
    settings = &services.AddComponent<Tarnwick::Persistence::SettingsService>();
    // The settings are handed over directly instead of being loaded, and the tests raise
    // OnApplyQualitySettings on this object themselves.
    settings->settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
    sound = &services.AddComponent<SoundService>();
    sound->_emitterConfig = std::make_shared<SoundService_EmitterConfig>();
    // The two emitters exist as children of the services node before InitService runs. Their names
    // matter, since a later test makes a call fail for "Music".
    for (const char* name : {"Music", "Ambience"})
      w.CreateNode(name, &services).AddComponent<SoundEventEmitter>();
    for (Tarnwick::ServiceLoader::IService* service :
         std::initializer_list<Tarnwick::ServiceLoader::IService*>{scenes, settings, sound})
      locator.Register(*service);
    // The paths are those the environments name below. The lengths go far beyond the few seconds a
    // test plays, so no sound ends by itself and upsets the checks of what is playing.
    engine::audio::AudioRuntime::Instance().LoadBankFromText("Ride", R"({"buses": ["bus:/"], "events": [
      {"path": "event:/Amb/Road", "bus": "bus:/", "length": 60000},
      {"path": "event:/Music/Road", "bus": "bus:/", "length": 60000},
      {"path": "event:/Music/Night", "bus": "bus:/", "length": 60000}]})");
    sound->InitService();
    // Waits until the music emitter is available, but for no more than 20 frames, so a service
    // that never gets ready can't hang the run.
    for (int i = 0; i < 20 && !sound->Music(); ++i) w.Step();

    narrativeUpdates = &w.CreateWith<NarrativeSystemUpdater>("NarrativeUpdates");
    // The name is set before the manager wakes and matches the car spawned below.
    AddBeforeWaking<Car::CarManager>(w.CreateNode("Cars"),
                                     [](Car::CarManager& m) { m.SetPlayerCarName("PlayerCar"); });
    ride = std::make_unique<CarRide>(w);
    cameras = &w.CreateWith<CameraManager>("Cameras");
    root().cameraManager = cameras;
    dash = &w.CreateWith<RegisteredCamera>("Dash");

    Spline& road = ride->Straight("Main", engine::Vector3(0), engine::Vector3(0, 0, 10), 11);
    auto& start = CarRide::Mark(CarRide::At(road, 0), "Start");
    // The callback runs during the spawn. It adds the speed controller, links it to the car and
    // keeps the pointer, which the next statement already uses.
    ride->SpawnCar("PlayerCar", CarRide::Config(), &start, [&](CarRide::Car& car) {
      speed = &car.car->node().AddComponent<CarSpeedController>();
      car.car->_carSpeedController = speed;
    });
    speed->OnSpeedChangeOverTimeEnd += engine::Delegate<void()>::Keyed(this, [this] { ++speedChangesEnded; });

    openRoad = &Environment("OpenRoad", 0.04f, "event:/Amb/Road", "event:/Music/Road");
    openRoad->carSpeed = {SpeedValueType::AbsoluteMultiplier, 2.0f};
    openRoad->durationToReachSpeed = 2.0f;
    openRoad->defaultCamera = "Dash";
    night = &Environment("Night", 0.01f, "", "event:/Music/Night");
    // The ride records just the narrative events listed here in heard, which is what Heard
    // returns.
    ride->Listen({"Environment.ChangeTo.OpenRoad", "Environment.ChangeTo.Night"});
    w.Step();
    // Messages from building the ride are dropped, so error counts in the tests start at zero.
    w.log().Clear();
  }
  ~RideEnvironmentTest() override { RenderSettings::Reset(); }

  // Builds a chain of three nodes: the environment points to its light settings, and these point
  // to a sun of their own. An empty ambience or music path stands for none. Speed and default
  // camera keep their defaults unless the caller sets them.
  RegisteredEnvironment& Environment(const std::string& name, float density, std::string ambience,
                                     std::string music) {
    auto& light = w.CreateWith<LightSettings>(name + " Light");
    light.setup.lightObject = &w.CreateWith<engine::Light>(name + " Sun");
    light.setup.fog = {true, {1, 1, 1, 1}, engine::FogMode::Exponential, 0, 0, density};
    auto& environment = w.CreateWith<RegisteredEnvironment>(name);
    environment.lightSettings = &light;
    environment.ambienceEvent = std::move(ambience);
    environment.musicEvent = std::move(music);
    return environment;
  }

  static GameManager& root() { return *GameManager::Instance(); }
  RideEnvironmentManager& manager() { return root().environmentManager; }
  [[nodiscard]] std::vector<std::string> Playing() const {
    return engine::audio::AudioRuntime::Instance().PlayingEvents();
  }
  static int Position(const SoundEventEmitter& emitter) {
    // If the query writes nothing, -1 comes back, so a failure can't pass for a sound at its
    // beginning.
    int ms = -1;
    emitter.Instance().GetTimelinePosition(ms);
    return ms;
  }
  // Runs frames and returns the narrative events heard meanwhile.
  Trace Heard(int frames = 1) {
    // Five frames are half a second of game time. The exchange empties the record, so a caller
    // sees only events since the last call, and some tests call this merely to discard earlier
    // ones.
    for (int i = 0; i < frames; ++i) w.Step();
    return std::exchange(ride->heard, {});
  }

  // Declared first and so destroyed last: ride is built on this world, and the raw pointers below
  // refer to components in it.
  engine::testing::HeadlessWorld w{{.headlessStep = 0.1}};
  Tarnwick::Services::SceneManagementService* scenes = nullptr;
  Tarnwick::Persistence::SettingsService* settings = nullptr;
  SoundService* sound = nullptr;
  NarrativeSystemUpdater* narrativeUpdates = nullptr;
  std::unique_ptr<CarRide> ride;
  CameraManager* cameras = nullptr;
  RegisteredCamera* dash = nullptr;
  CarSpeedController* speed = nullptr;
  int speedChangesEnded = 0;
  RegisteredEnvironment* openRoad = nullptr;
  RegisteredEnvironment* night = nullptr;
};

TEST_F(RideEnvironmentTest, TheInitialEnvironmentIsSetWhenTheScenesHaveLoaded) {
  // The ride root started its manager with no ride named; start it again for "OpenRoad".
  manager().Deinit();
  // Init only notes the name and subscribes. The environment is set when the scene loader reports
  // that it has finished, which the Invoke below imitates.
  manager().Init("OpenRoad");
  EXPECT_TRUE(w.log().Contains("[EnvironmentManager] Initializing. Initial environment will be 'OpenRoad'"));
  EXPECT_EQ(manager().initialEnvironment, "OpenRoad");
  EXPECT_EQ(manager().currentEnvironment.Get(), nullptr) << "nothing before the loader finishes";
  scenes->onFinished.Invoke();

  EXPECT_EQ(manager().currentEnvironment.Get(), openRoad);
  EXPECT_EQ(ride->hub->currentEnvironment.Get(), openRoad);
  EXPECT_EQ(Heard(), Trace{"Environment.ChangeTo.OpenRoad"});
  EXPECT_EQ(RenderSettings::sun(), openRoad->lightSettings->setup.lightObject.Get());
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.04f);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"event:/Amb/Road", "event:/Music/Road"}));
  // The car's change of speed has only begun: it runs over the environment's two seconds instead
  // of jumping to the target.
  EXPECT_EQ(speed->Mode(), CarSpeedController::SpeedChangeMode::ChangeOverTime);
  EXPECT_FLOAT_EQ(speed->TimeDiff(), 2.0f);
  EXPECT_EQ(cameras->RegisteredMainCamera(), dash);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(narrativeUpdates->onUpdate.size(), 1u) << "the fog watch joined the narrative hub";

  // An empty name finds nothing like any other: none is set, with the error.
  manager().initialEnvironment.clear();
  // A second finish runs the whole switch again, this time with no name, so OpenRoad is replaced
  // by none.
  scenes->onFinished.Invoke();
  EXPECT_EQ(manager().currentEnvironment.Get(), nullptr);
  EXPECT_EQ(narrativeUpdates->onUpdate.size(), 1u) << "one watch however often the loader finishes";
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(w.log().Contains("Trying to change Environment to '' but it is <null>!"));
}

TEST_F(RideEnvironmentTest, SwitchingRevertsTheOldAndAppliesTheNew) {
  manager().SetEnvironment("OpenRoad");
  // Discards the OpenRoad event, so the later trace can hold only the one for Night.
  Heard();
  engine::Light* roadSun = openRoad->lightSettings->setup.lightObject.Get();
  manager().SetEnvironment("Night");
  EXPECT_FALSE(roadSun->node().activeSelf()) << "the old sun is off";
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.01f);
  EXPECT_EQ(Playing(), std::vector<std::string>{"event:/Music/Night"}) << "no ambience named: none plays";
  EXPECT_EQ(manager().currentEnvironment.Get(), night);
  EXPECT_EQ(ride->hub->currentEnvironment.Get(), night);
  EXPECT_EQ(Heard(), Trace{"Environment.ChangeTo.Night"});
  EXPECT_EQ(cameras->RegisteredMainCamera(), dash) << "no default camera leaves the camera";

  // Night is already in force with its music playing. Setting it again with an empty path must
  // stop that music and not leave it running.
  night->musicEvent.clear();
  manager().SetEnvironment(night);
  EXPECT_TRUE(Playing().empty()) << "an empty music path after music leaves it stopped";
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(RideEnvironmentTest, SettingTheEnvironmentInForceAgainRestartsIt) {
  manager().SetEnvironment(openRoad);
  // Half a second moves the music off its start while the speed change of two seconds is still
  // under way. Both are needed for a restart to be visible.
  Heard(5);
  SoundEventEmitter& music = *sound->Music();
  ASSERT_GT(Position(music), 0);
  const int endedBefore = speedChangesEnded;

  manager().SetEnvironment(openRoad);
  // No frame runs between the call and this check, so the position is exactly 0.
  EXPECT_EQ(Position(music), 0) << "music starts from its beginning";
  EXPECT_EQ(Position(*sound->Ambience()), 0);
  // Starting the change anew first ends the one in progress, and listeners hear of that end.
  EXPECT_EQ(speedChangesEnded, endedBefore + 1) << "the running change ended";
  EXPECT_EQ(speed->Mode(), CarSpeedController::SpeedChangeMode::ChangeOverTime);
  EXPECT_FLOAT_EQ(speed->TimeProgress(), 0.0f);
  EXPECT_EQ(Heard(), Trace{"Environment.ChangeTo.OpenRoad"});

  // Re-applying on a quality change or by request does the same but sends nothing.
  Heard(5);
  // The music has moved on again by five frames, so a position of 0 can come only from the
  // listener that re-applies the environment.
  settings->settingsData->OnApplyQualitySettings.Invoke();
  EXPECT_EQ(Position(music), 0);
  Heard(5);
  manager().ForceReapply();
  EXPECT_EQ(Position(music), 0);
  EXPECT_TRUE(Heard().empty());
}

TEST_F(RideEnvironmentTest, AnUnknownNameRevertsTheOneInForceAndLeavesNone) {
  manager().SetEnvironment("OpenRoad");
  Heard();
  w.log().Clear();
  manager().SetEnvironment("Nowhere");
  EXPECT_TRUE(w.log().Contains("Trying to change Environment to 'Nowhere' but it is <null>!"));
  // The old environment is reverted before the new one proves to be missing, so the ride ends up
  // with no environment, no sound and no sun instead of keeping OpenRoad.
  EXPECT_EQ(manager().currentEnvironment.Get(), nullptr);
  EXPECT_EQ(ride->hub->currentEnvironment.Get(), nullptr);
  EXPECT_TRUE(Playing().empty());
  EXPECT_FALSE(openRoad->lightSettings->setup.lightObject->node().activeSelf());
  EXPECT_TRUE(Heard().empty());

  // A destroyed environment is as good as none.
  manager().SetEnvironment("Night");
  // A frame passes after this call, before the name is looked up again.
  engine::Object::Destroy(&night->node());
  w.Step();
  // Cleared so that the count below covers two calls: one error from the unknown name and none
  // from ForceReapply.
  w.log().Clear();
  manager().SetEnvironment("Night");
  EXPECT_TRUE(w.log().Contains("Trying to change Environment to 'Night' but it is <null>!"));
  manager().ForceReapply();  // nothing in force: nothing to do
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
}

TEST_F(RideEnvironmentTest, ObjectStatesFollowTheListAndMissingPartsSkipOnlyTheirStep) {
  // Two objects share a name on purpose: one entry in the list has to reach both.
  auto& first = w.CreateWith<RegisteredActivateable>("Lamp");
  auto& second = w.CreateWith<RegisteredActivateable>("Lamp");
  auto& sign = w.CreateWith<RegisteredActivateable>("Sign");
  w.Step();
  // "Ghost" matches no object. That entry is passed over silently and "Sign" after it still gets
  // its state.
  night->activatableStates = {{"Lamp", true}, {"Ghost", true}, {"Sign", false}};
  night->lightSettings = nullptr;
  night->defaultCamera = "NoSuchCamera";

  // Passing false sets the opposite of the listed states: both lamps go off and the sign comes on.
  // The switch below then has something to change for all three.
  night->AdjustActivatables(false);
  EXPECT_FALSE(first.currentState);
  EXPECT_FALSE(second.currentState);
  EXPECT_TRUE(sign.currentState);
  w.log().Clear();
  const float density = RenderSettings::fogDensity();
  manager().SetEnvironment(night);
  EXPECT_TRUE(first.currentState);
  EXPECT_TRUE(second.currentState);
  EXPECT_FALSE(sign.currentState);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), density) << "no light settings: no light step";
  // Unlike an empty camera name, which leaves the camera alone, an unknown one clears the main
  // camera and logs an error.
  EXPECT_EQ(cameras->RegisteredMainCamera(), nullptr);
  EXPECT_TRUE(w.log().Contains("Failed to switch main camera to <i>'null'</i>!"));
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1) << "a missing object name logs nothing";
  EXPECT_EQ(Heard(), Trace{"Environment.ChangeTo.Night"});
}

TEST_F(RideEnvironmentTest, AFailingSoundCallIsLoggedAndTheSwitchGoesOn) {
  // Makes Play fail for the emitter called "Music". The steps that follow the sound, among them
  // the camera and the narrative event, must still happen.
  engine::audio::AudioRuntime::Instance().FailCall("SoundEventEmitter.Play",
                                                   engine::audio::Result::ERR_INTERNAL, "Music");
  manager().SetEnvironment(openRoad);
  EXPECT_TRUE(w.log().Contains("[Sound] Failed to play emitter <i>'Music'</i>"));
  EXPECT_EQ(cameras->RegisteredMainCamera(), dash) << "the camera step still ran";
  EXPECT_EQ(Heard(), Trace{"Environment.ChangeTo.OpenRoad"});
}

// The fog watch checks once a second of game time while the narrative hub runs; the
// countdown goes on below zero while there is nothing to check.
TEST_F(RideEnvironmentTest, TheFogWatchPutsTheDensityBackWithinASecond) {
  // Setting the field and raising the loader's event puts OpenRoad in force, and with it the watch
  // that compares the fog.
  manager().initialEnvironment = "OpenRoad";
  scenes->onFinished.Invoke();
  w.Step();  // the first check
  RenderSettings::SetFogDensity(0.5f);
  int frames = 0;
  // An exact comparison works because the watch writes back the setup's own 0.04f. The limit of 30
  // frames ends the loop if it never does.
  while (RenderSettings::fogDensity() != 0.04f && frames < 30) {
    w.Step();
    ++frames;
  }
  EXPECT_LE(frames, 10) << "within about one second at 0.1 s a frame";

  narrativeUpdates->OnPause();
  RenderSettings::SetFogDensity(0.5f);
  // Two seconds, twice the watch's interval, so a countdown that ran on during the pause would
  // have put the density back.
  Heard(20);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.5f) << "not while paused";
  narrativeUpdates->OnResume();
  Heard(10);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.04f) << "the countdown goes on where it stopped";

  // With the setup's fog off nothing is checked; once it is on again, at once.
  openRoad->lightSettings->setup.fog.enableFog = false;
  Heard(20);
  RenderSettings::SetFogDensity(0.5f);
  Heard(20);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.5f);
  // Four seconds have gone by without a check, from a countdown of about one second at most, so it
  // stands well below -1. That is why a single frame is enough once the fog is on.
  EXPECT_LT(manager().fogCheckDelay, -1.0f);
  openRoad->lightSettings->setup.fog.enableFog = true;
  w.Step();
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.04f);

  // Taken before Deinit because others listen here too: the manager must remove its own listener
  // and no more. From the narrative hub and the scene loader it was the sole listener, so those
  // lists end up empty.
  const std::size_t qualityListeners = settings->settingsData->OnApplyQualitySettings.ListenerCount();
  manager().Deinit();
  EXPECT_EQ(narrativeUpdates->onUpdate.size(), 0u);
  EXPECT_EQ(scenes->onFinished.ListenerCount(), 0u);
  EXPECT_EQ(settings->settingsData->OnApplyQualitySettings.ListenerCount(), qualityListeners - 1)
      << "the registered camera still follows the quality";
}

}  // namespace
}  // namespace Roadmoor::testing
