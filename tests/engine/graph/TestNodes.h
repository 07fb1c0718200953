#pragma once
// Small node types for the runtime's tests: they record what happens into a shared trace.
#include <string>
#include <vector>

#include "engine/graph/GraphNode.h"

namespace engine::graph::testing {

using Trace = std::vector<std::string>;

// "In" notes "<tag>.in", fires "Out", then notes "<tag>.after": shows what ran downstream.
class RelayNode : public GraphNode {
 public:
  RelayNode(Trace* trace = nullptr, std::string tag = {}) : tag(std::move(tag)), trace_(trace) {}
  std::string tag;
  FlowSignal lastSignal;
  int begun = 0, ended = 0;

  void OnGraphBegin() override { ++begun; Note("begin"); }
  void OnGraphEnd() override { ++ended; Note("end"); }

 protected:
  void DeclarePorts() override {
    AddFlowIn("In", this, &RelayNode::Enter);
    out_ = &AddFlowOut("Out");
  }

 private:
  void Enter(FlowSignal signal) {
    lastSignal = signal;
    Note("in");
    out_->Fire(signal);
    Note("after");
  }
  void Note(const char* what) {
    if (trace_) trace_->push_back(tag + "." + what);
  }
  Trace* trace_;
  FlowOutPort* out_ = nullptr;
};

// Value output "Value": whatever `value` holds at the moment it is read.
class FloatSourceNode : public GraphNode {
 public:
  float value = 0.0f;
  int reads = 0;

 protected:
  void DeclarePorts() override {
    AddValueOut<float>("Value", [this] {
      ++reads;
      return value;
    });
  }
};

// "In" records the value input "X" (default 7) into `seen`.
class FloatProbeNode : public GraphNode {
 public:
  std::vector<float> seen;

 protected:
  void DeclarePorts() override {
    AddFlowIn("In", [this](FlowSignal) { seen.push_back(x_->Value()); });
    x_ = &AddValueIn<float>("X", 7.0f);
  }

 private:
  ValueInPort<float>* x_ = nullptr;
};

}  // namespace engine::graph::testing
