/*
 * Erases the empty entries of the module's canvas list in place, from the back, so an erase shifts
 * only entries already checked.
 */
#include "vr/HandInputModuleHelper.h"

#include "engine/core/Node.h"

namespace Roadmoor::VR {

void HandInputModuleHelper::CleanupCanvases() {
  engine::xr::hands::UIInputModule* module = inputModule.Get();
  if (!module) return;
  auto& canvases = module->canvases;
  for (std::size_t i = canvases.size(); i-- > 0;)
    if (!canvases[i]) canvases.erase(canvases.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace Roadmoor::VR
