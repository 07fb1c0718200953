#pragma once
// RideEnvironmentManager: the ride's environment switcher, a plain object made and owned by
// the ride root (GameManager). The root calls Init with the current ride's default
// environment in its start order and Deinit when it is destroyed; applying environments
// comes with the registered environments.
#include <string>

namespace Roadmoor {

class RideEnvironmentManager {
 public:
  void Init(std::string environment) { initialEnvironment = std::move(environment); }
  void Deinit() {}

  // The name given to Init.
  std::string initialEnvironment;
};

}  // namespace Roadmoor
