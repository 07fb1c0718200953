/*
 * Owns a graph and ties its run to the component's life: Awake loads the file unless a graph was
 * set before, Start begins the run and OnDisable ends it. The graph points back through
 * controller_, which SetGraph and the destructor keep up to date, because Graph::Blackboard
 * follows it to find the store.
 */
#include "engine/graph/GraphController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/graph/GraphLoader.h"

namespace engine::graph {

GraphController::GraphController() = default;

GraphController::~GraphController() {
  if (graph_) graph_->controller_ = nullptr;
}

void GraphController::SetGraph(std::unique_ptr<Graph> graph) {
  if (graph_) {
    graph_->End();
    graph_->controller_ = nullptr;
  }
  graph_ = std::move(graph);
  if (graph_) graph_->controller_ = this;
}

GraphBlackboard& GraphController::Blackboard() {
  if (GlobalGraphBlackboard* global = globalBlackboard.Get()) return global->variables;
  return blackboard_;
}

void GraphController::StartGraph() {
  if (!graph_) {
    Log::Error("[GraphController] there is no graph to start on " + Describe(), this);
    return;
  }
  graph_->Begin();
}

void GraphController::StopGraph() {
  if (graph_) graph_->End();
}

void GraphController::PauseGraph() {
  if (graph_ && graph_->IsRunning()) graph_->Pause();
}

void GraphController::ResumeGraph() {
  if (graph_) graph_->Resume();
}

void GraphController::SendEvent(std::string_view name) {
  if (graph_) graph_->SendEvent(name);
}

void GraphController::Awake() {
  if (graph_ || graphFile.empty()) return;
  const Content* content = Content::TryCurrent();
  if (!content) {
    Log::Error(fmt::format("[Graph] {}: there is no content folder to load the graph file from", graphFile));
    return;
  }
  // A failed load gives null, which SetGraph accepts; StartGraph then reports that there is no
  // graph.
  SetGraph(GraphLoader([content](const std::string& path) { return content->ReadFile(path); }).Load(graphFile));
}

void GraphController::Start() {
  started_ = true;
  StartGraph();
}

void GraphController::OnEnable() {
  // Enabling before Start has run does nothing, so the first run begins in Start.
  if (started_) StartGraph();
}

void GraphController::OnDisable() { StopGraph(); }

}  // namespace engine::graph
