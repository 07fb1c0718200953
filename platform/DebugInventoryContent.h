#pragma once
// DebugInventoryContent: the names of inventory items a test scene starts with; data only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class DebugInventoryContent : public engine::Component {
 public:
  std::vector<std::string> items;

  static void Describe(engine::TypeBuilder<DebugInventoryContent>& t) {
    t.Field("items", &DebugInventoryContent::items);
  }
};

}  // namespace Roadmoor
