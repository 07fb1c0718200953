#pragma once
// EnableObjects: switches a list of nodes with its own life. At creation (Awake) it may
// switch its own node off; when enabled it activates the nodes, then may deactivate them;
// when disabled it deactivates them, then may activate them (so both flags of one moment
// end with the second). Missing nodes are skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class EnableObjects : public engine::Component {
 public:
  // Set in the editor.
  std::vector<engine::Ref<engine::Node>> objectReferences;
  bool enableWhenEnabled = false;
  bool disableWhenEnabled = false;
  bool enableWhenDisabled = false;
  bool disableWhenDisabled = false;
  bool disableAtCreation = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetAll(bool active);
};

}  // namespace Roadmoor
