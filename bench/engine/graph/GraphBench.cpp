// Flow hops and value reads of the graph runtime against the same chains of std::function
// calls, measured in the same run. Counters: ns per hop and heap allocations per hop.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/graph/Graph.h"

namespace {

using engine::graph::FlowOutPort;
using engine::graph::FlowSignal;
using engine::graph::Graph;
using engine::graph::GraphNode;
using engine::graph::ValueInPort;

// The floor's calls nest this deep on the stack, so raising it needs more stack as well as more
// time.
constexpr int CHAIN = 10000;
constexpr int VALUE_NODES = 10;
constexpr int READS = 1000;

class PassNode : public GraphNode {
 protected:
  void DeclarePorts() override {
    AddFlowIn("In", this, &PassNode::Enter);
    // Kept so that Enter can fire without looking the port up by name on every hop.
    out_ = &AddFlowOut("Out");
  }

 private:
  void Enter(FlowSignal signal) {
    ++passes;
    // The last node's Out is connected to nothing, which is where the flow ends.
    out_->Fire(signal);
  }
  FlowOutPort* out_ = nullptr;

 public:
  int passes = 0;
};

// "Value" = "In" + 1; the first of a chain has nothing connected and reads its own value.
class AddOneNode : public GraphNode {
 protected:
  void DeclarePorts() override {
    in_ = &AddValueIn<float>("In");
    // Values are pulled: reading Value reads In, which asks the node before it, back to the first.
    // Nodes store no result, so every read walks the whole chain, and ten nodes add 10 to the
    // first one's own value.
    AddValueOut<float>("Value", [this] { return in_->Value() + 1.0f; });
  }

 private:
  ValueInPort<float>* in_ = nullptr;
};

// Times the step after one untimed warm-up; reports ns and heap allocations per hop.
template <class Step>
void TimeHops(benchmark::State& state, double hopsPerIteration, Step&& step) {
  bench::TimeSteadySteps(state, "allocs_per_hop", step);
  // TimeSteadySteps reports allocations per step under this name, so the key must be the same in
  // both lines. With 10,000 hops a step, 10,000 allocations become 1 per hop.
  state.counters["allocs_per_hop"].value /= hopsPerIteration;
  // The rate flag gives hops per second and the invert flag turns that into seconds per hop:
  // 10,000 hops in 50 µs are 200 million a second, shown as 5n.
  state.counters["ns_per_hop"] =
      benchmark::Counter(hopsPerIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// ----- floors -----

void BM_FunctionChainFloor(benchmark::State& state) {
  // Sized up front because the lambdas hold references to both vectors and index into them while
  // running.
  std::vector<std::function<void()>> chain(CHAIN);
  std::vector<int> passes(CHAIN);
  for (int i = 0; i < CHAIN; ++i)
    chain[i] = [&chain, &passes, i] {
      ++passes[i];
      if (i + 1 < CHAIN) chain[i + 1]();
    };
  TimeHops(state, CHAIN, [&chain] { chain.front()(); });
  benchmark::DoNotOptimize(passes.back());
}
BENCHMARK(BM_FunctionChainFloor);

void BM_FunctionValueFloor(benchmark::State& state) {
  std::vector<std::function<float()>> chain(VALUE_NODES);
  // The chain starts at 1 and nine more links add 1 each, so the last returns 10.
  chain[0] = [] { return 1.0f; };
  for (int i = 1; i < VALUE_NODES; ++i) chain[i] = [&chain, i] { return chain[i - 1]() + 1.0f; };
  const auto& last = chain.back();
  // A step is 1000 reads through 10 functions, so 10,000 hops, with the constant first link
  // counted as one.
  TimeHops(state, double(READS) * VALUE_NODES, [&last] {
    for (int r = 0; r < READS; ++r) benchmark::DoNotOptimize(last());
  });
}
BENCHMARK(BM_FunctionValueFloor);

// ----- the graph runtime -----

void BM_GraphFlowChain(benchmark::State& state) {
  Graph graph("chain");
  std::vector<PassNode*> nodes;
  for (int i = 0; i < CHAIN; ++i) nodes.push_back(&graph.AddNode<PassNode>());
  for (int i = 0; i + 1 < CHAIN; ++i) Graph::Connect(*nodes[i]->GetFlowOut("Out"), *nodes[i + 1]->GetFlowIn("In"));
  const auto& first = *nodes.front()->GetFlowIn("In");
  TimeHops(state, CHAIN, [&first] { first.Call({}); });
  // Every step, the warm-up included, should pass the first and the last node equally often; a
  // lower count at the end means the signal stopped on the way.
  if (nodes.back()->passes != nodes.front()->passes) state.SkipWithError("chain broke");
}
BENCHMARK(BM_GraphFlowChain);

void BM_GraphValueReads(benchmark::State& state) {
  Graph graph("values");
  std::vector<AddOneNode*> nodes;
  for (int i = 0; i < VALUE_NODES; ++i) nodes.push_back(&graph.AddNode<AddOneNode>());
  for (int i = 0; i + 1 < VALUE_NODES; ++i)
    Graph::Connect(*nodes[i]->GetValueOut("Value"), *nodes[i + 1]->GetValueIn("In"));
  // The port is fetched by name through its untyped base. The cast is unchecked, so its float must
  // match the type AddOneNode declares.
  const auto& last = static_cast<const engine::graph::ValueOutPort<float>&>(*nodes.back()->GetValueOut("Value"));
  TimeHops(state, double(READS) * VALUE_NODES, [&last] {
    for (int r = 0; r < READS; ++r) benchmark::DoNotOptimize(last.Value());
  });
}
BENCHMARK(BM_GraphValueReads);

}  // namespace
