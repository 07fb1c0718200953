#include "ui/UIPlayerChoicesController.h"

#include "narrative/nodes/PlayerChoiceKey.h"

namespace Roadmoor::UI {

void UIPlayerChoicesController::DisplayPlayerChoices(const PlayerChoiceKey& key, ChoiceCallback choiceCallback) {
  shownChoices_.clear();
  for (int position = 0; position < PlayerChoiceKey::maxAnswerCount; ++position)
    if (const PlayerChoice* choice = key.GetChoice(position); PlayerChoice::IsChoiceValid(choice) && !choice->isHidden)
      shownChoices_.push_back({position, choice->translation});
  choiceCallback_ = choiceCallback;
}

void UIPlayerChoicesController::ForceClearPlayerChoices() {
  choiceCallback_ = {};
  shownChoices_.clear();
}

void UIPlayerChoicesController::InvokePlayerChoiceByButton(int index) {
  const ChoiceCallback callback = choiceCallback_;
  if (!callback) return;
  ForceClearPlayerChoices();
  callback(index);
}

}  // namespace Roadmoor::UI
