/*
 * Turns an incoming flow signal into one report call on the located service, reading the
 * achievement from its port at that moment.
 */
#include "narrative_nodes/UnlockAchievementNode.h"

#include "framework/logging/Dbg.h"
#include "framework/services/ServiceLocator.h"
#include "platform/AchievementService.h"

namespace Roadmoor {

void UnlockAchievementNode::DeclarePorts() {
  achievement_ = &AddValueIn<std::shared_ptr<AchievementObject>>("Achievement Object");
  AddFlowIn("In", this, &UnlockAchievementNode::Enter);
  out_ = &AddFlowOut("Out");
}

void UnlockAchievementNode::Enter(engine::graph::FlowSignal signal) {
  using Tarnwick::Services::ServiceLocator;
  // The locator is asked whether it exists before Instance() is used; no locator and no service
  // both give null and share the error branch.
  auto* service = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<AchievementService>() : nullptr;
  if (service) {
    service->ReportAchievement(achievement_->Value());
  } else {
    Tarnwick::Dbg::LogError("[AchievementService] Can't report achievement without the AchievementService!");
  }
  out_->Fire(signal);
}

}  // namespace Roadmoor
