#pragma once
// HighlightEffect: the outline highlight effect of a node. It takes a change of
// `highlighted` when it is switched off and on again.
// What this stand-in cannot do: draw the outline; it only keeps the state.
#include "engine/core/Component.h"

namespace engine {

class HighlightEffect : public Component {
 public:
  bool highlighted = false;
};

}  // namespace engine
