#pragma once
// Toggle: a selectable switched on and off, as the settings tabs are, optionally one of a
// ToggleGroup in which at most one is on. Setting isOn raises onValueChanged when the value
// changes; SetIsOnWithoutNotify does not. A click flips it (interactable toggles only).
// What this stand-in cannot do: pointer hits (callers click it), the check-mark graphic.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  static void Describe(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>().Field("isOn", &Toggle::isOn_, false).Field("group", &Toggle::group_);
  }

  [[nodiscard]] bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  void Click();

  [[nodiscard]] ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  Event<bool> onValueChanged{"Toggle.onValueChanged"};

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  static void Describe(TypeBuilder<ToggleGroup>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff, false);
  }

  // Turns every other toggle of the group off (raising their events).
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  [[nodiscard]] bool AnyTogglesOn() const;
  [[nodiscard]] const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
