#include "narrative/nodes/PlayerChoiceNarrativeNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "narrative/NarrativeSystemManager.h"
#include "ui/UIManager.h"

namespace Roadmoor {

namespace {

UIManager* RideUI() {
  GameManager* root = GameManager::IsInstantiated() ? GameManager::Instance() : nullptr;
  return root ? root->UIManager() : nullptr;
}

}  // namespace

PlayerChoiceNarrativeNode::~PlayerChoiceNarrativeNode() {
  // The panel would otherwise answer into a node that no longer exists.
  if (Status() == engine::graph::NodeStatus::Running)
    if (UIManager* ui = RideUI()) ui->ClearPlayerChoices();
}

void PlayerChoiceNarrativeNode::DeclarePorts() {
  answerCount = std::clamp(answerCount, 1, std::max(1, maxAnswerCount));
  UpdateNarrativeNode::DeclarePorts();
  key = &AddValueIn<std::string>("Key");
  timeOut = &AddValueIn<float>("Timeout");
  doStrikeAnswers = &AddValueIn<bool>("strikeOutAnswers");
  answerList.clear();
  for (int i = 0; i < answerCount; ++i) answerList.push_back(&AddFlowOut(fmt::format("Out {}", i)));
  outTimeOut = &AddFlowOut("Timeout");
}

void PlayerChoiceNarrativeNode::OnGraphBegin() {
  playerChoiceKey = PlayerChoiceKey(key->Value(), doStrikeAnswers->Value() ? 1 : 0, answerCount);
}

void PlayerChoiceNarrativeNode::Enter(engine::graph::FlowSignal signal) {
  const float seconds = timeOut->Value();
  countdown = seconds != 0 ? seconds : 0.0f;
  if (UIManager* ui = RideUI())
    ui->DisplayPlayerChoices(playerChoiceKey,
                             UIManager::ChoiceCallback(this, &PlayerChoiceNarrativeNode::OnPlayerChoiceMade));
  narrativeSystemManager = RideRoot::NarrativeHub();
  UpdateNarrativeNode::Enter(signal);
}

void PlayerChoiceNarrativeNode::OnPlayerChoiceMade(int index) {
  PlayerChoice* choice = playerChoiceKey.GetChoice(index);
  if (!choice) {
    engine::Log::Error(fmt::format("[PlayerChoice] '{}' has no answer at position {}; the choice is ignored",
                                   playerChoiceKey.rootKey, index));
    return;
  }
  choice->Choose();
  // The answer's own number picks the output, so a term missing before it cannot send the
  // player down another answer's branch.
  Leave();
  answerList[static_cast<std::size_t>(choice->number - 1)]->Fire(flow);
}

void PlayerChoiceNarrativeNode::OnUpdate() {
  if (countdown == 0) return;
  countdown -= engine::Time::deltaTime();
  // Landing exactly on 0 has expired too; 0 as the start value is what means no timeout.
  if (countdown > 0) return;
  if (UIManager* ui = RideUI()) ui->ClearPlayerChoices();
  Leave();
  outTimeOut->Fire(flow);
}

}  // namespace Roadmoor
