#pragma once
// PlayerChoiceNarrativeNode ("Player Choice"): pauses the flow on the player's answer.
// The answers are built when the graph begins from "Key" (see PlayerChoiceKey), with their
// strike-out counts kept for the graph's life; "In" shows them on the player-choice panel
// and waits; the answer numbered n leaves through "Out " + (n - 1). A "Timeout" other than
// 0 closes the panel and leaves through "Timeout" once that many scaled seconds have
// passed. It offers no interruption point: a pending sub-sequence waits for the answer.
// Ports: "In", "Key", the input "Timeout", "strikeOutAnswers", "Out 0" to
// "Out " + (answerCount - 1), the output "Timeout". answerCount is kept within 1 to 16.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "narrative/nodes/PlayerChoiceKey.h"
#include "narrative/nodes/UpdateNarrativeNode.h"

namespace Roadmoor {

class NarrativeSystemManager;

class PlayerChoiceNarrativeNode : public UpdateNarrativeNode {
 public:
  int answerCount = 1;
  int maxAnswerCount = 16;

  ~PlayerChoiceNarrativeNode() override;

  void OnGraphBegin() override;

  [[nodiscard]] const PlayerChoiceKey& GetPlayerChoiceKey() const { return playerChoiceKey; }

 protected:
  void DeclarePorts() override;
  void Enter(engine::graph::FlowSignal signal) override;
  void OnUpdate() override;

 private:
  void OnPlayerChoiceMade(int index);

  engine::graph::FlowOutPort* outTimeOut = nullptr;
  std::vector<engine::graph::FlowOutPort*> answerList;
  engine::graph::ValueInPort<std::string>* key = nullptr;
  engine::graph::ValueInPort<bool>* doStrikeAnswers = nullptr;
  engine::graph::ValueInPort<float>* timeOut = nullptr;
  float countdown = 0;
  PlayerChoiceKey playerChoiceKey;
  engine::Ref<NarrativeSystemManager> narrativeSystemManager;
};

}  // namespace Roadmoor
