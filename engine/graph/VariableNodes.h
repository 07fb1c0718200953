#pragma once
// Reading and writing a variable of the graph's store.
//   GetVariableNode<T>: value output "Value", the variable `variableName` read at that moment
//   SetVariableNode<T>: flow "In" stores the value input "Value" under `variableName` (adding
//                       the variable when the store lacks it), then fires "Out"
// A graph without a store logs one error per use and reads zero values.
#include <string>

#include "engine/graph/Graph.h"
#include "engine/graph/GraphBlackboard.h"
#include "engine/graph/GraphValueNode.h"

namespace engine::graph {

// The graph's store, or null after logging that the graph has none.
GraphBlackboard* StoreOf(const GraphNode& node);

template <BlackboardType T>
class GetVariableNode : public GraphValueNode {
 public:
  std::string variableName;

  void SetVariable(const std::string& name) override { variableName = name; }
  [[nodiscard]] ValueOutPort<T>& Value() const { return *value_; }

 protected:
  void DeclarePorts() override {
    value_ = &AddValueOut<T>("Value", [this] {
      GraphBlackboard* store = StoreOf(*this);
      return store ? store->GetValue<T>(variableName) : T{};
    });
  }

 private:
  ValueOutPort<T>* value_ = nullptr;
};

template <BlackboardType T>
class SetVariableNode : public GraphNode {
 public:
  std::string variableName;

  [[nodiscard]] ValueInPort<T>& Value() const { return *value_; }
  [[nodiscard]] FlowOutPort& Out() const { return *out_; }

 protected:
  void DeclarePorts() override {
    AddFlowIn("In", this, &SetVariableNode::Enter);
    value_ = &AddValueIn<T>("Value");
    out_ = &AddFlowOut("Out");
  }

 private:
  void Enter(FlowSignal signal) {
    if (GraphBlackboard* store = StoreOf(*this)) store->SetValue<T>(variableName, value_->Value());
    out_->Fire(signal);
  }
  ValueInPort<T>* value_ = nullptr;
  FlowOutPort* out_ = nullptr;
};

}  // namespace engine::graph
