#pragma once
// CheatCodes: the main menu's record of the hidden entry of the cheat mode: the buttons and
// player actions it would watch, the expected sequences, and how far an entry has got (a
// partly entered sequence starts again after inputSequenceResetTime seconds). It holds these
// values only: nothing checks an entry, so the cheat mode stays as the save game has it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"

namespace Tarnwick::Persistence {
class PlayerService;
}
namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class MainScreenController;
class RoadmoorPlayerActions;

class CheatCodes : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Button>> cheatButtons;
  engine::BoundEvent<> toggleCheat;
  engine::Ref<MainScreenController> mainScreenController;
  engine::Ref<RoadmoorPlayerActions> input;
  // The player actions of the sequence, by field name.
  std::vector<std::string> inputSequence;
  engine::Ref<Tarnwick::Persistence::PlayerService> playerService;
  engine::Ref<Tarnwick::Services::LocalizationService> localizationService;
  // Indices into cheatButtons.
  std::vector<int> buttonSequence{0, 1, 2, 3, 3, 2, 1, 0};
  float inputSequenceResetTime = 20.0f;
  float inputSequenceTime = 0.0f;
  bool isEnteringInputSequence = false;
  int inputSequenceIndex = 0;
  int buttonSequenceIndex = 0;

  static void Describe(engine::TypeBuilder<CheatCodes>& t) {
    t.Field("cheatButtons", &CheatCodes::cheatButtons)
        .Field("toggleCheat", &CheatCodes::toggleCheat)
        .Field("inputSequence", &CheatCodes::inputSequence)
        .Field("inputSequenceResetTime", &CheatCodes::inputSequenceResetTime, 20.0f);
  }
};

}  // namespace Roadmoor
