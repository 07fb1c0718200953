#include "narrative/NarrativeInterruptionHandler.h"

#include <algorithm>
#include <limits>

namespace Roadmoor {

bool NarrativeInterruptionHandler::RequestInterruption(int priority, AnswerCallback callback) {
  if (interruptionRequests.empty())
    interruptionRequests.push_back({IntteruptionRequestCause::SUB_SEQUENCE_WAITING, priority, std::move(callback)});
  return true;
}

const NarrativeInterruptionHandler::InterruptionRequest* NarrativeInterruptionHandler::GetHighestPriorityRequest()
    const {
  // The scan starts from the smallest int and takes only a strictly greater priority: the
  // first of equal priorities wins, and a request of the smallest int is never taken.
  const InterruptionRequest* best = nullptr;
  int bestPriority = std::numeric_limits<int>::min();
  for (const auto& request : interruptionRequests)
    if (request.priority > bestPriority) {
      best = &request;
      bestPriority = request.priority;
    }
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
