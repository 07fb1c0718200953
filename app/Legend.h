#pragma once
// Legend: the keys the player may press now, from the live bindings of the player's
// actions (only the enabled ones, so it follows the input mode), e.g.
// "Up/W Down/S: move  Return/Space: choose  Escape: pause". Empty before the input service
// is up.
#include <string>

#include "engine/input/InputFilePlayer.h"

namespace roadmoor::app {

[[nodiscard]] std::string Legend();
// The keys that move the choice panel's highlight down and confirm an answer; None each
// until the actions exist.
[[nodiscard]] engine::InputFilePlayer::ChoiceKeys ChoiceKeys();

}  // namespace roadmoor::app
