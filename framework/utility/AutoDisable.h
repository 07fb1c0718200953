#pragma once
// AutoDisable: deactivates its own node at creation (Awake) when atCreation is set, in its
// first frame (Start) when atStart is set, and from the editor-wired calls Enable() and
// Disable() when atEnableCall or atDisableCall is set.
#include "engine/core/Component.h"

namespace Tarnwick::Utility {

class AutoDisable : public engine::Component {
 public:
  void Enable();
  void Disable();

  bool atCreation = true;
  bool atStart = false;
  bool atEnableCall = false;
  bool atDisableCall = false;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Tarnwick::Utility
