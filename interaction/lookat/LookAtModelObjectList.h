#pragma once
// LookAtModelObjectList: the look-at models by name, in the order they were made. At most
// one is switched on: the one the screen shows.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class LookAtModelObjectList {
 public:
  struct NameObjectPair {
    std::string name;
    engine::Ref<engine::Node> lookAtObject;
  };

  std::vector<NameObjectPair> lookAtObjects;
  engine::Ref<engine::Node> currentEnabledObject;

  [[nodiscard]] bool HasCurrentObject() const { return static_cast<bool>(currentEnabledObject); }
  void Add(std::string objectName, engine::Node* model) { lookAtObjects.push_back({std::move(objectName), model}); }
  [[nodiscard]] bool HasObjectWithGivenName(std::string_view objectName) const;
  // Switches every model off, then the first of exactly that name on; in VR it is handed to
  // the rig's black box so it shows above the dimmed world. An unknown name shows nothing.
  void EnableFirstObjectWithGivenName(std::string_view objectName);
};

}  // namespace Roadmoor
