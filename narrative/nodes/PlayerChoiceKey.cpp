/*
 * Turns a root key into the list of answers that have a translation and hands them out by
 * position, which can differ from an answer's own number.
 */
#include "narrative/nodes/PlayerChoiceKey.h"

#include <fmt/format.h>

#include "engine/loc/LocalizationPackage.h"

namespace Roadmoor {

PlayerChoiceKey::PlayerChoiceKey(std::string keyIn, int limitChoiceChosenCount, int answerCountIn)
    : rootKey(std::move(keyIn)) {
  using engine::loc::LocalizationPackage;
  std::string translation;
  for (int n = 1; n <= answerCountIn; ++n) {
    const std::string term = fmt::format("{0}_{1}", rootKey, n);
    // A missing term is skipped while n moves on: with three answers and no key_2, position 1
    // holds the answer numbered 3.
    if (LocalizationPackage::TryGetTranslation(term, translation, false)) {
      choiceKeys.emplace_back(term, translation, limitChoiceChosenCount, n);
    } else if (answerCountIn == 1 && LocalizationPackage::TryGetTranslation(rootKey, translation, false)) {
      choiceKeys.emplace_back(rootKey, translation, limitChoiceChosenCount, 1);
      break;
    }
  }
}

PlayerChoice* PlayerChoiceKey::GetChoice(int index) {
  // Points into choiceKeys, so the pointer is good only while that list stays unchanged.
  return index < 0 || index >= answerCount() ? nullptr : &choiceKeys[static_cast<std::size_t>(index)];
}

const PlayerChoice* PlayerChoiceKey::GetChoice(int index) const {
  return const_cast<PlayerChoiceKey*>(this)->GetChoice(index);
}

}  // namespace Roadmoor
