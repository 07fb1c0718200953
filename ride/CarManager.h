#pragma once
// CarManager: the ride's access to its cars by name, held by the ride root (GameManager). It
// keeps no list: the scene-object registry is the list of cars. The pause model lists it
// under hard pause: OnPause holds every registered car on its spline (Paused), OnResume lets
// every one drive (Playing), also a car that was Stopped before; a car without a spline
// sub-controller is skipped.
//   Init   called by the ride root in its start order, between the narrative hub and the
//          pause model; does nothing
#include <string>
#include <string_view>

#include "engine/data/Reflection.h"
#include "framework/updates/IPausable.h"
#include "framework/updates/SingletonComponent.h"

namespace Roadmoor::Car {

class RegisteredCarController;

class CarManager : public Tarnwick::Utility::SingletonComponent<CarManager>, public Roadmoor::IPausable {
 public:
  virtual void Init() {}

  // The car of that name, the first registered under it; an empty name means the player's
  // car. Null when none is, logging "Car controller with name '…' not found!" when asked.
  [[nodiscard]] RegisteredCarController* GetCar(std::string_view carName = {}, bool logError = true) const;

  void OnPause() override;
  void OnResume() override;

  [[nodiscard]] const std::string& PlayerCarName() const { return _playerCarName; }
  void SetPlayerCarName(std::string name) { _playerCarName = std::move(name); }

  static void Describe(engine::TypeBuilder<CarManager>& t) {
    t.Field("_playerCarName", &CarManager::_playerCarName);
  }

 private:
  std::string _playerCarName;
};

}  // namespace Roadmoor::Car
