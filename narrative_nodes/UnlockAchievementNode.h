#pragma once
// UnlockAchievementNode ("Unlock Achievement"): reports the achievement of "Achievement
// Object" to the AchievementService, then fires "Out", whatever the service answered. No
// service logs one error and still goes on.
// Ports: "Achievement Object", "In", "Out".
#include <memory>
#include <string>

#include "narrative/nodes/GameGraphNode.h"
#include "platform/AchievementObject.h"

namespace Roadmoor {

class UnlockAchievementNode : public GameGraphNode {
 public:
  [[nodiscard]] std::string Title() const override { return "Unlock Achievement"; }
  void Enter(engine::graph::FlowSignal signal);

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<std::shared_ptr<AchievementObject>>* achievement_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor
