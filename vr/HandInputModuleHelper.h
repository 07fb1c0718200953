#pragma once
// HandInputModuleHelper: keeps the hands toolkit's input module from casting at canvases
// that are gone: every Update it drops the destroyed ones from the module's canvas list.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/xr/hands/UIInputModule.h"

namespace Roadmoor::VR {

class HandInputModuleHelper : public engine::Component {
 public:
  // The module on the same node, taken at creation.
  engine::Ref<engine::xr::hands::UIInputModule> inputModule;

  void CleanupCanvases();

 protected:
  void Awake() override { inputModule = node().GetComponent<engine::xr::hands::UIInputModule>(); }
  void Update() override { CleanupCanvases(); }
};

}  // namespace Roadmoor::VR
