#pragma once
// SelectableGroupCallback: put by a selectable group on each plain control it finds, so the
// group hears when the control is selected and deselected.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "engine/ui/SelectHandlers.h"
#include "engine/ui/Selectable.h"

namespace Roadmoor {

class SelectableGroup;

class SelectableGroupCallback : public engine::Component,
                                public engine::ISelectHandler,
                                public engine::IDeselectHandler {
 public:
  void Init(SelectableGroup* group);
  void Deinit();
  // Invokes onSelected (onDeselected), then tells the group.
  void OnSelect() override;
  void OnDeselect() override;

  // The group that found the control last; nullptr once it is gone.
  [[nodiscard]] Roadmoor::SelectableGroup* SelectableGroup() const { return group.Get(); }
  // The control on this node, taken at creation.
  [[nodiscard]] engine::Selectable* Selectable() const { return selectable.Get(); }

  engine::BoundEvent<> onSelected;
  engine::BoundEvent<> onDeselected;

 protected:
  void Awake() override;

 private:
  engine::Ref<Roadmoor::SelectableGroup> group;
  engine::Ref<engine::Selectable> selectable;
};

}  // namespace Roadmoor
