#pragma once
// SelectScarecrowPuzzleLogic: five seconds after creation it switches on the node of the
// third puzzle of its list, the one the field uses.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzles/RegisteredPuzzleSystem.h"

namespace Roadmoor {

class SelectScarecrowPuzzleLogic : public engine::Component {
 public:
  static constexpr float DELAY = 5.0f;
  static constexpr std::size_t SELECTED = 2;

  std::vector<engine::Ref<RegisteredPuzzleSystem>> puzzles;

 protected:
  void Awake() override;

 private:
  engine::Routine ActivateAfterDelay();
};

}  // namespace Roadmoor
