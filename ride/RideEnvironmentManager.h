#pragma once
// RideEnvironmentManager: the ride's environment switcher, a plain object made and owned by
// the ride root (GameManager). The root calls Init with the current ride's default
// environment in its start order and Deinit when it is destroyed. A switch records the new
// environment (also as the narrative hub's currentEnvironment) and tells the graph with the
// narrative event "Environment.ChangeTo." + its name; applying and reverting environments
// comes with the environments themselves.
#include <string>

#include "engine/core/Ref.h"
#include "ride/RegisteredEnvironment.h"

namespace Roadmoor {

class RideEnvironmentManager {
 public:
  void Init(std::string environment) { initialEnvironment = std::move(environment); }
  void Deinit() {}

  // The registered environment of that name; a name none has logs
  // "Trying to change Environment to '…' but it is <null>!" and switches to none.
  void SetEnvironment(const std::string& environmentName);
  // Null switches to none (and sends no event).
  void SetEnvironment(RegisteredEnvironment* environment);
  // The first registered environment of that name, or null.
  [[nodiscard]] static RegisteredEnvironment* GetEnvironment(const std::string& environmentName);

  engine::Ref<RegisteredEnvironment> currentEnvironment;
  // The name given to Init.
  std::string initialEnvironment;
};

}  // namespace Roadmoor
