#pragma once
// PlayerChoiceKey: the answers of one player choice, built when the graph begins from the
// root key: the terms key_1 to key_answerCount that the localisation package holds, in
// order, without gaps (their texts without the right-to-left fix); a single answer may be
// the root key's own term. The panel shows the first maxAnswerCount of them.
#include <string>
#include <vector>

#include "narrative/nodes/PlayerChoice.h"

namespace Roadmoor {

class PlayerChoiceKey {
 public:
  static constexpr int maxAnswerCount = 4;

  PlayerChoiceKey() = default;
  PlayerChoiceKey(std::string keyIn, int limitChoiceChosenCount, int answerCountIn);

  std::string rootKey;
  std::vector<PlayerChoice> choiceKeys;

  [[nodiscard]] const std::string& key() const { return rootKey; }
  [[nodiscard]] int answerCount() const { return static_cast<int>(choiceKeys.size()); }
  // Null for a position outside the answers.
  [[nodiscard]] PlayerChoice* GetChoice(int index);
  [[nodiscard]] const PlayerChoice* GetChoice(int index) const;
};

}  // namespace Roadmoor
