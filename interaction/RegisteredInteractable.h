#pragma once
// RegisteredInteractable: a scene object the player can use, registered under its
// scene-node name, with its named interactions in configured order (the window's "Open"
// and "Close"). Using them, its state and its animation come with the interactables.
#include <string>
#include <string_view>
#include <vector>

#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

// One named use of an interactable, set in the editor; its name is the second half of the
// narrative event the use sends.
struct Interaction {
  std::string name;
};

class RegisteredInteractable : public RegisteredAssetBase<RegisteredInteractable> {
 public:
  // Set in the editor.
  std::vector<Interaction> _interactions;

  [[nodiscard]] const std::vector<Interaction>& interactions() const { return _interactions; }
  // Whether an interaction has exactly this name (case-sensitive).
  [[nodiscard]] bool HasInteraction(std::string_view name) const;
};

}  // namespace Roadmoor
