/*
 * Bridges the flow graph and the puzzle controller. Enter stores the signal and hands the
 * controller a callback, and both a failed start and the end of the puzzle go through
 * OnPuzzleFinished, the one place that fires "Out". The flag waiting_ tells Enter whether that has
 * already happened by the time the start call returns.
 */
#include "narrative_nodes/PuzzleStartNode.h"

#include "puzzles/PuzzleSystemController.h"

namespace Roadmoor {

void PuzzleStartNode::DeclarePorts() {
  puzzleName_ = &AddValueIn<std::string>("Puzzle Name");
  out_ = &AddFlowOut("Out");
  AddFlowIn("In", this, &PuzzleStartNode::Enter);
  NarrativeEventListenerNodeBase::DeclarePorts();
}

void PuzzleStartNode::Enter(engine::graph::FlowSignal signal) {
  flow = signal;
  // Set before the start call, because the callback may run inside it and clear the flag again.
  waiting_ = true;
  auto* controller = PuzzleSystemController::Instance();  // logs when the scene has none
  // The callback holds a weak pointer: a shared one would keep the pointer cell alive after the
  // node is gone, and the call would then reach a dead node.
  const PuzzleSystemController::FinishedCallback finished(
      [alive = std::weak_ptr<PuzzleStartNode*>(alive_)](bool isSolved) {
        if (const auto node = alive.lock()) (*node)->OnPuzzleFinished(isSolved);
      });
  if (!controller || controller->TryStartPuzzle(puzzleName_->Value(), finished).Failed()) {
    OnPuzzleFinished(false);
    return;
  }
  // Going on here would mark the node Running and listening with no end of the puzzle left to stop
  // it.
  if (!waiting_) return;  // the puzzle ended within its start
  SetStatus(engine::graph::NodeStatus::Running);
  Register();
}

void PuzzleStartNode::OnPuzzleFinished(bool /*isSolved*/) {
  // All state is cleared before "Out" fires, since the flow downstream may lead back to "In";
  // clearing afterwards would undo the new wait.
  waiting_ = false;
  SetStatus(engine::graph::NodeStatus::Resting);
  Deregister();
  out_->Fire(flow);
}

// Listed events get an empty signal, as they do not stem from the flow that entered "In"; an event
// without an output is ignored.
void PuzzleStartNode::OnEvent(engine::graph::FlowOutPort* output) {
  if (output) output->Fire(engine::graph::FlowSignal{});
}

}  // namespace Roadmoor
