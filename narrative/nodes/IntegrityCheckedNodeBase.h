#pragma once
// IntegrityCheckedNodeBase: a game node base with the kit of check operations that node
// types overriding IntegrityCheck use. Each reports through ReportIntegrityCheckError.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class InteractableKey;

class IntegrityCheckedNodeBase : public GameGraphNode {
 protected:
  // "Localization key is empty!", or "Invalid key '<key>'" when the localisation package
  // holds no term of that key.
  void CheckLocalizationKey(std::string_view key);
  // A choice shows the terms key_1 to key_answerCount, one per output: each missing answer is
  // reported, and so is an existing key_(answerCount + 1), which would be shown without an
  // output. A single answer may be the key itself.
  void CheckPlayerChoiceKey(std::string_view key, int answerCount);
  // Each key in order, with its position from 0.
  void CheckInteractableKeyList(const std::vector<std::string>& list);
  void CheckInteractableKeyArray(std::span<const std::string> array);
  void CheckInteractableKeys(std::span<const std::string> keys);
  // An empty entry, else CheckInteractableKeyString.
  void CheckInteractableKeyAt(std::string_view key, int i);
  // The format "[Interactable].[Interaction]"; while a ride root exists (the objects are
  // then registered for the check) also CheckInteractableKey.
  void CheckInteractableKeyString(std::string_view key);
  // The interactable must be in the integrity-check registry and, when the key names an
  // interaction, have it.
  void CheckInteractableKey(const InteractableKey& key);
  // "Very short timeout value!" below 3 seconds (0 is no timeout), and "Timeout is set but
  // not connected!" for any timeout whose output leads nowhere.
  void CheckTimeOut(float timeOut, const engine::graph::FlowOutPort* outTimeOut);
  // Over the first inFlowCount input and output pairs: every connected input needs its
  // output and the other way round, and without "In" every pair must be connected.
  void CheckSelectorInOutputs(int inFlowCount, const engine::graph::FlowInPort* flowIn,
                              const std::vector<engine::graph::FlowInPort*>& inFlows,
                              const std::vector<engine::graph::FlowOutPort*>& outFlows);
  // CheckAllOutConnected when there is no input or it is connected.
  void CheckAllOutConnectedIfInConnected(const engine::graph::FlowInPort* input,
                                         const std::vector<engine::graph::FlowOutPort*>& outputs,
                                         std::string_view prefix);
  // One message per output without a connection.
  void CheckAllOutConnected(const std::vector<engine::graph::FlowOutPort*>& outputs, std::string_view prefix);
};

}  // namespace Roadmoor
