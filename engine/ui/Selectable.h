#pragma once
// Selectable: the base of the interface elements that keyboard and gamepad navigation can
// select. The event system tells the selectables on a node when the node becomes selected
// and when it stops being; whoever selects one may tell it again.
// What this stand-in cannot do: navigate between selectables or show a selected state.
#include "engine/core/Component.h"

namespace engine {

class Selectable : public Component {
 public:
  virtual void OnSelect() { hasSelection_ = true; }
  virtual void OnDeselect() { hasSelection_ = false; }
  // Selected since it was last told so, and not deselected since.
  [[nodiscard]] bool hasSelection() const { return hasSelection_; }

 private:
  bool hasSelection_ = false;
};

}  // namespace engine
