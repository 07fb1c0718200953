#include "narrative/NarrativeInterruptionHandler.h"

#include <algorithm>

namespace Roadmoor {

bool NarrativeInterruptionHandler::RequestInterruption(int priority, AnswerCallback callback) {
  if (interruptionRequests.empty())
    interruptionRequests.push_back({IntteruptionRequestCause::SUB_SEQUENCE_WAITING, priority, std::move(callback)});
  return true;
}

const NarrativeInterruptionHandler::InterruptionRequest* NarrativeInterruptionHandler::GetHighestPriorityRequest()
    const {
  // The first of equal priorities wins. Any priority can win, the smallest int included:
  // a request that could never be taken would stay pending and drop every later one.
  const InterruptionRequest* best = nullptr;
  for (const auto& request : interruptionRequests)
    if (!best || request.priority > best->priority) best = &request;
  return best;
}

bool NarrativeInterruptionHandler::OfferInterruptionPoint(engine::graph::FlowSignal interruptedFlow,
                                                          engine::graph::GraphNode* interruptedDriverSpeechNode,
                                                          ResumeCallback offerInterruptionCallback) {
  const InterruptionRequest* chosen = GetHighestPriorityRequest();
  if (!chosen) return false;
  if (!interruptionStack.empty() && interruptionStack.back().request.priority >= chosen->priority) return false;
  AcceptInterruptionPoint({interruptedFlow, interruptedDriverSpeechNode, std::move(offerInterruptionCallback), *chosen});
  return true;
}

void NarrativeInterruptionHandler::AcceptInterruptionPoint(InterruptionData offer) {
  const AnswerCallback answer = offer.request.interruptionRequestCallback;
  // The request is a copy; it is found again by its callback and priority.
  const auto pending = std::find_if(interruptionRequests.begin(), interruptionRequests.end(), [&](const auto& r) {
    return r.priority == offer.request.priority && r.interruptionRequestCallback == answer;
  });
  if (pending != interruptionRequests.end()) interruptionRequests.erase(pending);
  interruptionStack.push_back(std::move(offer));
  if (answer) answer(true);
}

void NarrativeInterruptionHandler::SignalSequenceFinished() {
  if (interruptionStack.empty()) return;
  const ResumeCallback resume = interruptionStack.back().offerInterruptionCallback;
  interruptionStack.pop_back();
  if (resume) resume();
}

}  // namespace Roadmoor
