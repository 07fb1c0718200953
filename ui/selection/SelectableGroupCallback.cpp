/*
 * Forwards a control's select and deselect events, first to its own bound events and then to the
 * group set by the latest Init; after Deinit only the bound events still fire.
 */
#include "ui/selection/SelectableGroupCallback.h"

#include "engine/core/Node.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor {

void SelectableGroupCallback::Awake() { selectable = GetComponent<engine::Selectable>(); }

void SelectableGroupCallback::Init(Roadmoor::SelectableGroup* selectableGroup) {
  group = selectableGroup;
  if (!selectable) selectable = GetComponent<engine::Selectable>();  // on a node not yet awake
}

void SelectableGroupCallback::Deinit() { group = nullptr; }

// The group is read after the listeners have run, so a listener that calls Init or Deinit decides
// which group hears of this selection.
void SelectableGroupCallback::OnSelect() {
  onSelected.Invoke();
  if (auto* g = group.Get()) g->OnSelectableSelected(selectable.Get());
}

void SelectableGroupCallback::OnDeselect() {
  onDeselected.Invoke();
  if (auto* g = group.Get()) g->OnSelectableDeselected(selectable.Get());
}

}  // namespace Roadmoor
