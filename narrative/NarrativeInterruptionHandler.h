#pragma once
// NarrativeInterruptionHandler: arbitrates sub-sequences against the main flow. A
// sub-sequence asks for an interruption (at most one request is pending; a request made
// while one is pending is dropped); a waiting node or a spoken line offers an interruption
// point; the pending request of the highest priority takes it unless the running entry on
// top of the stack has an equal or higher priority. Taking a point pushes an entry and
// answers the request (true) inside the offer, so the sub-sequence's flow runs before the
// offering node pauses; SignalSequenceFinished pops the top entry and resumes its node.
// Owned by the ride's NarrativeSystemManager. Main thread only; offers, answers and resumes
// are nested calls within one node handler or tick.
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/graph/FlowSignal.h"
#include "engine/graph/GraphNode.h"

namespace Roadmoor {

class NarrativeInterruptionHandler {
 public:
  enum class IntteruptionRequestCause { MENU_OPENED = 0, SUB_SEQUENCE_WAITING = 1 };

  using AnswerCallback = engine::Delegate<void(bool)>;
  using ResumeCallback = engine::Delegate<void()>;

  struct InterruptionRequest {
    IntteruptionRequestCause cause = IntteruptionRequestCause::SUB_SEQUENCE_WAITING;
    int priority = 0;
    AnswerCallback interruptionRequestCallback;
  };

  // One accepted interruption: the paused node and how to resume it.
  struct InterruptionData {
    engine::graph::FlowSignal flow;
    engine::graph::GraphNode* node = nullptr;  // never read; the callers pass none
    ResumeCallback offerInterruptionCallback;
    InterruptionRequest request;
  };

  std::vector<InterruptionData> interruptionStack;     // the running entry is the last
  std::vector<InterruptionRequest> interruptionRequests;  // pending, in arrival order
  int currentPriority = 0;

  // Queues the request unless one is pending; true in both cases.
  bool RequestInterruption(int priority, AnswerCallback callback);
  // True when a pending request took the point; its answer has then already run.
  bool OfferInterruptionPoint(engine::graph::FlowSignal interruptedFlow,
                              engine::graph::GraphNode* interruptedDriverSpeechNode,
                              ResumeCallback offerInterruptionCallback);
  bool OfferInterruptionPoint(ResumeCallback offerInterruptionCallback) {
    return OfferInterruptionPoint({}, nullptr, std::move(offerInterruptionCallback));
  }
  // The first pending request of the highest priority, or null; a request whose priority is
  // the smallest int is never chosen.
  [[nodiscard]] const InterruptionRequest* GetHighestPriorityRequest() const;
  // Pushes the offer, removes its request from the pending list and answers it with true.
  void AcceptInterruptionPoint(InterruptionData offer);
  // Pops the top entry and resumes its node; nothing when the stack is empty.
  void SignalSequenceFinished();
};

}  // namespace Roadmoor
