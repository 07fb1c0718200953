#pragma once
// Roads and cars built in code: a ride root with its registry and narrative hub, straight
// splines, markers, junctions, and cars whose speed, body and sound parts record their calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineControlPoint.h"
#include "engine/splines/SplineJunction.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "ride/RegisteredCarController.h"

namespace Roadmoor::testing {

using Car::CarConfig;
using Car::CarSplineController;
using Car::RegisteredCarController;
using Car::RegisteredSplineMarker;
using engine::Vector3;
using engine::splines::Spline;
using engine::splines::SplineControlPoint;
using engine::splines::SplineFollower;
using engine::splines::SplineJunction;

using Trace = std::vector<std::string>;

// A sub-controller of the car that writes "<name> init", "<name> update", "<name> deinit".
template <class Base>
class Recording : public Base {
 public:
  void InitSubController() override { Write("init"); }
  void UpdateSubController(float) override { Write("update"); }
  void Deinit() override { Write("deinit"); }

  Trace* trace = nullptr;
  std::string name;

 private:
  void Write(const char* what) {
    if (trace) trace->push_back(name + " " + what);
  }
};
using RecordingSpeed = Recording<Car::CarSpeedController>;
using RecordingModel = Recording<Car::CarModelController>;
using RecordingSound = Recording<CarSoundController>;

using engine::testing::AddBeforeWaking;

// Builds roads and cars in the world.
class Roads {
 public:
  explicit Roads(engine::testing::HeadlessWorld& world) : world_(world) {}

  // A spline through the points, under a new node.
  Spline& Road(const std::string& name, const std::vector<Vector3>& points) {
    engine::Node& node = world_.CreateNode(name);
    auto& spline = node.AddComponent<Spline>();
    for (std::size_t i = 0; i < points.size(); ++i) {
      engine::Node& point = world_.CreateNode(name + "." + std::to_string(i), &node);
      point.SetPosition(points[i]);
      point.AddComponent<SplineControlPoint>();
    }
    return spline;
  }
  // count points from `from`, one every `step`.
  Spline& Straight(const std::string& name, Vector3 from, Vector3 step, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back(from + step * static_cast<float>(i));
    return Road(name, points);
  }
  static SplineControlPoint& At(Spline& spline, int index) {
    return *spline.ControlPoints().at(static_cast<std::size_t>(index));
  }
  static RegisteredSplineMarker& Mark(SplineControlPoint& point, const std::string& name) {
    return AddBeforeWaking<RegisteredSplineMarker>(point.node(),
                                                   [&](RegisteredSplineMarker& m) { m._markerName = name; });
  }
  SplineJunction& Join(const std::string& name, std::initializer_list<SplineControlPoint*> points) {
    return AddBeforeWaking<SplineJunction>(world_.CreateNode(name), [&](SplineJunction& j) {
      for (SplineControlPoint* point : points) j._controlPoints.emplace_back(&point->node());
    });
  }

  // A car with the defaults of its configuration (surface factor 1), at 10 units a second.
  struct Car {
    RegisteredCarController* car;
    CarSplineController* spline;
    SplineFollower* front;
    SplineFollower* rear;
    ::Roadmoor::Car::FrontBranchSelector* frontSelector;
    ::Roadmoor::Car::RearBranchSelector* rearSelector;
  };
  static std::shared_ptr<CarConfig> Config() {
    auto config = std::make_shared<CarConfig>();
    config->startSurface = std::make_shared<::Roadmoor::Car::RoadSurface>();
    config->startSurface->speedMultiplier = 1.0f;
    return config;
  }
  // setup runs on the car's node, inactive, with every part in place.
  template <class Setup>
  Car SpawnCar(const std::string& name, std::shared_ptr<CarConfig> config, RegisteredSplineMarker* start,
               Setup&& setup) {
    engine::Node& node = world_.CreateNode(name);
    node.SetActive(false);
    Car made{};
    made.car = &node.AddComponent<RegisteredCarController>();
    made.spline = &node.AddComponent<CarSplineController>();
    made.frontSelector = &node.AddComponent<::Roadmoor::Car::FrontBranchSelector>();
    made.rearSelector = &node.AddComponent<::Roadmoor::Car::RearBranchSelector>();
    made.front = &world_.CreateNode("Front", &node).AddComponent<SplineFollower>();
    made.rear = &world_.CreateNode("Rear", &node).AddComponent<SplineFollower>();
    Spline* road = start && start->node().parent() ? start->node().parent()->GetComponent<Spline>() : nullptr;
    // As a car's followers stand in a scene: moved by the car only.
    for (SplineFollower* follower : {made.front, made.rear}) {
      follower->SetSpline(road);
      follower->Pause();
    }
    made.front->SetSpeed(10.0f);
    made.car->_config = std::move(config);
    made.car->_autoInit = made.car->_autoUpdate = true;
    made.car->_carSplineController = made.spline;
    made.spline->_frontController = made.front;
    made.spline->_rearController = made.rear;
    made.spline->_frontBranchSelector = made.frontSelector;
    made.spline->_rearBranchSelector = made.rearSelector;
    made.spline->_startSplineMarker = start;
    setup(made);
    node.SetActive(true);
    return made;
  }
  Car SpawnCar(const std::string& name, std::shared_ptr<CarConfig> config, RegisteredSplineMarker* start) {
    return SpawnCar(name, std::move(config), start, [](Car&) {});
  }

 protected:
  engine::testing::HeadlessWorld& world_;
};

// The general hub and a ride root with its registry and narrative hub, started.
class CarRide : public Roads {
 public:
  explicit CarRide(engine::testing::HeadlessWorld& world) : Roads(world) {
    world.CreateWith<UpdateManager>("UpdateManager");
    engine::Node& node = world.CreateNode("GameManager");
    node.SetActive(false);
    auto& live = node.AddComponent<AssetRegistrationAccess>();
    auto& integrity = node.AddComponent<AssetRegistrationAccess>();
    hub = &node.AddComponent<NarrativeSystemManager>();
    auto& root = node.AddComponent<GameManager>();
    root.assetRegistrationAccess = &live;
    root.assetRegistrationAccessIntegrityCheck = &integrity;
    root.narrativeSystemManager = hub;
    node.SetActive(true);
    world.Step();
  }

  // Events of these names that reach the narrative drain land in `heard`, in order.
  void Listen(std::initializer_list<const char*> events) {
    for (const char* event : events)
      hub->eventSystem.RegisterAction(event,
                                      EventCallback([this](const std::string& e) { heard.push_back(e); }));
  }

  NarrativeSystemManager* hub = nullptr;
  Trace heard;
};

// The audio service, registered, over a bank with the global parameter "CarSpeed" and the
// event "event:/Car/Engine"; the emitter "Engine" sits below the service. Cars made after it
// find it.
class CarAudio {
 public:
  explicit CarAudio(engine::testing::HeadlessWorld& world) {
    engine::Node& node = world.CreateNode("Services");
    auto& locator = node.AddComponent<Tarnwick::Services::ServiceLocator>();
    sound = &node.AddComponent<SoundService>();
    sound->_emitterConfig = std::make_shared<SoundService_EmitterConfig>();
    engineEmitter = &world.CreateNode("Engine", &node).AddComponent<engine::audio::SoundEventEmitter>();
    sound->Emitters().AddEmittersFromHierarchy(node);
    locator.Register(*sound);
    engine::audio::AudioRuntime::Instance().LoadBankFromText("Car", R"({"buses": ["bus:/"],
      "events": [{"path": "event:/Car/Engine", "bus": "bus:/"}],
      "globalParameters": [{"name": "CarSpeed", "min": 0, "max": 100}]})");
  }

  static float CarSpeed() {
    float value = -1.0f;
    engine::audio::AudioRuntime::Instance().GetParameterByName("CarSpeed", value);
    return value;
  }

  SoundService* sound = nullptr;
  engine::audio::SoundEventEmitter* engineEmitter = nullptr;
};

}  // namespace Roadmoor::testing
