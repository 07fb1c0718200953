#pragma once
// HighlightEffect: the outline highlight effect of a node. It takes a change of
// `highlighted` when it is switched off and on again.
// What this stand-in cannot do: draw the outline; it only keeps the state.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/HighlightProfile.h"

namespace engine {

class HighlightEffect : public Component {
 public:
  bool highlighted = false;
  // The look it draws with; none for the effect's own.
  std::shared_ptr<HighlightProfile> profile;
};

}  // namespace engine
