#include "narrative/NarrativeSystemManager.h"

namespace Roadmoor {

void NarrativeSystemManager::AddFlowController(engine::graph::GraphController* ctrl) {
  currentGraphController.emplace_back(ctrl);
  lastAddedGraphController = ctrl;
}

bool NarrativeSystemManager::RequestInterruption(int priority, NarrativeInterruptionHandler::AnswerCallback callback) {
  interruptionHandler.RequestInterruption(priority, std::move(callback));
  return true;
}

}  // namespace Roadmoor
