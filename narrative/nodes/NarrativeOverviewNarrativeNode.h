#pragma once
// NarrativeOverviewNarrativeNode ("Narrative Overview"): values about the whole graph for
// the authors; both give false.
#include "engine/core/Ref.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class NarrativeOverviewNarrativeNode : public GameGraphNode {
 public:
  void OnGraphBegin() override { nsm = RideRoot::NarrativeHub(); }

  [[nodiscard]] bool IsWaitNodeInterrupted() const { return false; }
  [[nodiscard]] bool IsInterruptedForMenu() const { return false; }

 protected:
  void DeclarePorts() override {
    AddValueOut<bool>("Interrupted Wait Node", [this] { return IsWaitNodeInterrupted(); });
    AddValueOut<bool>("Interrupted For Menu", [this] { return IsInterruptedForMenu(); });
  }

 private:
  engine::Ref<NarrativeSystemManager> nsm;
};

}  // namespace Roadmoor
