#pragma once
// GraphController: the scene component that owns one graph, runs it and holds its variable
// store. The graph comes from `graphFile` (loaded when the component wakes) or from SetGraph.
//   Start (frame step 4 of its first frame)  the graph begins
//   OnEnable after that                      the graph begins again
//   OnDisable / OnDestroy                    the graph ends
// The store is the controller's own, or `globalBlackboard` while that store lives (a ride's
// scene points its controller at the ride's global store, so the ride and its checkpoints
// see one store).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graph/Graph.h"
#include "engine/graph/GraphBlackboard.h"
#include "engine/graph/GlobalGraphBlackboard.h"

namespace engine::graph {

class GraphController : public Component {
 public:
  std::string graphFile;                        // graph file below the world's content root, loaded at Awake
  Ref<GlobalGraphBlackboard> globalBlackboard;  // when set and alive, the graph's store

  GraphController();
  ~GraphController() override;

  [[nodiscard]] Graph* GetGraph() const { return graph_.get(); }
  // Replaces the graph (ending the old one when it runs).
  void SetGraph(std::unique_ptr<Graph> graph);
  [[nodiscard]] GraphBlackboard& Blackboard();

  void StartGraph();
  void StopGraph();
  void PauseGraph();
  void ResumeGraph();
  [[nodiscard]] bool IsRunning() const { return graph_ && graph_->IsRunning(); }
  [[nodiscard]] bool IsPaused() const { return graph_ && graph_->IsPaused(); }
  // Sends a graph event to the graph's event nodes of that name.
  void SendEvent(std::string_view name);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<Graph> graph_;
  GraphBlackboard blackboard_;
  bool started_ = false;
};

}  // namespace engine::graph
