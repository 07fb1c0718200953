#include "ui/selection/SelectableGroup.h"

#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"

namespace Roadmoor::UI {

void SelectableGroup::RequestSelection(engine::Selectable* selectable, int frameDelay) {
  using Tarnwick::Services::ServiceLocator;
  if (!ServiceLocator::IsInstantiated()) return;
  if (auto* input = ServiceLocator::Instance()->GetService<InputService>())
    input->PushNavigationRequest(selectable, frameDelay);
}

engine::Selectable* SelectableGroup::FirstUsable() const {
  for (const auto& entry : DiscoveredSelectables)
    if (entry.selectable && entry.selectable->isActiveAndEnabled()) return entry.selectable.Get();
  return nullptr;
}

void SelectableGroup::ExitSelectedGroup() {
  if (!selectedGroup) return;
  selectedGroup = nullptr;
  RequestSelection(nullptr, 0);
}

void SelectableGroup::DefaultEnter(EnterFlags extraFlags, int frameDelay) {
  const EnterFlags flags = defaultEnterFlags | extraFlags;
  const bool select = !HasFlag(flags, EnterFlags::PreventSelect);
  if (selectedGroup.Get() == this) {
    if (select && HasFlag(flags, EnterFlags::ForceSelect))
      if (engine::Selectable* first = FirstUsable()) RequestSelection(first, frameDelay);
    return;
  }
  if (selectedGroup) ExitSelectedGroup();
  selectedGroup = this;
  if (select)
    if (engine::Selectable* first = FirstUsable()) RequestSelection(first, frameDelay);
  onSelectableGroupEnter.Invoke(*this);
}

}  // namespace Roadmoor::UI
