/*
 * Keeps the hub's record of graph controllers, passes interruption requests on to the handler, and
 * hands out the speech configuration, with a throttled error when none is set.
 */
#include "narrative/NarrativeSystemManager.h"

#include "engine/core/Time.h"
#include "framework/logging/Dbg.h"

namespace Roadmoor {

void NarrativeSystemManager::AddFlowController(engine::graph::GraphController* ctrl) {
  currentGraphController.emplace_back(ctrl);
  lastAddedGraphController = ctrl;
}

bool NarrativeSystemManager::RequestInterruption(int priority, NarrativeInterruptionHandler::AnswerCallback callback) {
  interruptionHandler.RequestInterruption(priority, std::move(callback));
  return true;
}

const std::shared_ptr<DriverSpeechConfig>& NarrativeSystemManager::DriverSpeechConfigOf(
    const engine::graph::Graph* graph) {
  if (driverSpeechConfig) return driverSpeechConfig;
  // Every line of a graph resolves in the frame its graph begins: one line for all of them.
  const int frame = engine::Time::frameCount();
  // Only the last graph and frame are remembered: a graph asking five times in frame 100 logs
  // once, and logs again if it begins in frame 101.
  if (graph != missingSpeechConfigGraph_ || frame != missingSpeechConfigFrame_) {
    missingSpeechConfigGraph_ = graph;
    missingSpeechConfigFrame_ = frame;
    Tarnwick::Dbg::LogError(
        "No DriverSpeechConfig is set; driver speech uses the default durations and no speaker", this);
  }
  return driverSpeechConfig;
}

}  // namespace Roadmoor
