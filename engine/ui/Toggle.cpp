/*
 * Keeps toggles and their groups in step. A toggle joins its group's list on Awake or SetGroup and
 * leaves it on OnDestroy or a change of group; turning one on makes the group turn the others off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::Awake() {
  if (auto* g = group_.Get()) g->Register(*this);
}

void Toggle::OnDestroy() {
  if (auto* g = group_.Get()) g->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (auto* old = group_.Get()) old->Unregister(*this);
  group_ = group;
  if (group) {
    group->Register(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::Click() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  // In a group that must keep one on, the one that is on stays on.
  auto* g = group_.Get();
  // An inactive or disabled toggle skips this rule, so it can leave its group with none on.
  if (g && !value && !g->allowSwitchOff && isActiveAndEnabled()) {
    const bool otherOn = std::any_of(g->toggles_.begin(), g->toggles_.end(),
                                     [this](const Ref<Toggle>& t) { return t && t.Get() != this && t->isOn_; });
    if (!otherOn) return;
  }
  // Stored before any event is raised, so listeners read the new value; the other toggles' events
  // come before this one's.
  isOn_ = value;
  if (g && value) g->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void ToggleGroup::Register(Toggle& toggle) {
  for (const auto& t : toggles_)
    if (t.Get() == &toggle) return;
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Walks a copy, since a listener may register or unregister toggles and change the list during
  // the loop.
  for (const auto& t : std::vector<Ref<Toggle>>(toggles_))
    if (auto* other = t.Get(); other && other != &toggle && other->isOn_) {
      other->isOn_ = false;
      if (notify) other->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn_; });
}

}  // namespace engine
