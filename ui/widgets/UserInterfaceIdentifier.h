#pragma once
// UserInterfaceIdentifier: marks a control with its sound group; no behaviour of its own.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Roadmoor {

class UserInterfaceIdentifier : public engine::Component {
 public:
  enum class SoundGroup { Continue = 0, Back = 1 };

  SoundGroup Group = SoundGroup::Continue;
  std::string customSound;  // audio event path
  std::function<void()> onActivated;
};

}  // namespace Roadmoor
