#pragma once
// PuzzleStartNode ("Puzzle.Start"): starts the puzzle named by "Puzzle Name" through the
// scene's PuzzleSystemController and waits (Running) until the puzzle ends; meanwhile each
// listed narrative event fires its own output with a fresh signal. When the puzzle ends,
// solved or not, the node rests, stops listening and fires "Out" with the signal of "In".
// A start that fails (no controller, unknown name) fires "Out" within "In" and never
// listens; so does a puzzle that solves within its own start.
// Ports: "Puzzle Name", "Out", "In", then one output per listed event.
#include <memory>
#include <string>

#include "narrative/nodes/NarrativeEventListenerNodeBase.h"

namespace Roadmoor {

class PuzzleStartNode : public NarrativeEventListenerNodeBase {
 public:
  void Enter(engine::graph::FlowSignal signal);
  void OnPuzzleFinished(bool isSolved);

 protected:
  void DeclarePorts() override;
  void OnEvent(engine::graph::FlowOutPort* output) override;

 private:
  engine::graph::ValueInPort<std::string>* puzzleName_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
  bool waiting_ = false;
  // The controller may outlive the graph: its callback reaches the node only while it lives.
  std::shared_ptr<PuzzleStartNode*> alive_ = std::make_shared<PuzzleStartNode*>(this);
};

}  // namespace Roadmoor
