#pragma once
// PlayerChoice: one answer of a player choice, its term and text fetched once when the
// graph begins. Choose counts the choices; after maxChoiceChosenCount of them (0 = never)
// the answer is struck out and the panel no longer shows it. number is the answer's number
// after the root key (1 for the root key itself): its output is "Out " + (number - 1),
// whichever terms before it are missing.
#include <string>
#include <utility>

#include "engine/core/Delegate.h"

namespace Roadmoor {

class PlayerChoice {
 public:
  PlayerChoice(std::string key, std::string translation, int maxChosen, int number = 1)
      : key(std::move(key)), translation(std::move(translation)), maxChoiceChosenCount(maxChosen), number(number) {}

  std::string key;
  std::string translation;
  bool isHidden = false;
  int choiceChosenCount = 0;
  int maxChoiceChosenCount = 0;
  engine::Delegate<void()> onChoiceChosen;
  int number = 1;

  void Choose() {
    ++choiceChosenCount;
    if (maxChoiceChosenCount > 0 && choiceChosenCount >= maxChoiceChosenCount) isHidden = true;
    if (onChoiceChosen) onChoiceChosen();
  }
  [[nodiscard]] bool IsValid() const { return !translation.empty(); }
  [[nodiscard]] static bool IsChoiceValid(const PlayerChoice* choice) { return choice && choice->IsValid(); }
};

}  // namespace Roadmoor
