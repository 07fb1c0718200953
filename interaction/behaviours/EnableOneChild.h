#pragma once
// EnableOneChild: shows one child of its node at a time. The switch deactivates every child,
// then activates a random child (when orderOfEnabling is empty or enableRandomChild is set)
// or the listed node at currentIndex, and moves currentIndex on, cycling through the list.
//   Start (first frame)  currentIndex := startIndex reduced into the list (modulo, never
//                        negative); the switch, when enableOnStart
//   Enable()             the switch, from events wired in the editor
// A node without children switches nothing; a missing listed node is skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class EnableOneChild : public engine::Component {
 public:
  // Set in the editor.
  bool enableOnStart = false;
  bool enableRandomChild = false;
  std::vector<engine::Ref<engine::Node>> orderOfEnabling;
  int startIndex = 0;

  // Run time.
  int currentIndex = 0;

  void Enable();

 protected:
  void Start() override;
};

}  // namespace Roadmoor
