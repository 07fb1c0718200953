#pragma once
// CarManager: the ride's access to its cars by name, held by the ride root (GameManager). The
// pause model lists it under hard pause: OnPause holds every car on its spline, OnResume lets
// them drive on. The cars themselves come with the car controllers; until then it keeps
// whether the cars are held.
//   Init   called by the ride root in its start order, between the narrative hub and the
//          pause model; does nothing
#include <string>

#include "engine/data/Reflection.h"
#include "framework/updates/IPausable.h"
#include "framework/updates/SingletonComponent.h"

namespace Roadmoor::Car {

class CarManager : public Tarnwick::Utility::SingletonComponent<CarManager>, public Roadmoor::IPausable {
 public:
  virtual void Init() {}

  void OnPause() override { carsHeld_ = true; }
  void OnResume() override { carsHeld_ = false; }
  [[nodiscard]] bool AreCarsHeld() const { return carsHeld_; }

  [[nodiscard]] const std::string& PlayerCarName() const { return _playerCarName; }
  void SetPlayerCarName(std::string name) { _playerCarName = std::move(name); }

  static void Describe(engine::TypeBuilder<CarManager>& t) {
    t.Field("_playerCarName", &CarManager::_playerCarName);
  }

 private:
  std::string _playerCarName;
  bool carsHeld_ = false;
};

}  // namespace Roadmoor::Car
