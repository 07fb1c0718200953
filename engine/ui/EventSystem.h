#pragma once
// EventSystem: the user interface's event system. The one enabled last is current() until it
// is disabled or destroyed. It keeps the list of input modules it uses: the enabled ones on
// its node, taken when it is enabled and again whenever UpdateModules() is called.
// What this stand-in cannot do: route pointer events or move a selection itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/BaseInputModule.h"

namespace engine {

class EventSystem : public Component {
 public:
  // nullptr when no event system is enabled.
  [[nodiscard]] static EventSystem* current() { return current_.Get(); }

  // Whether navigation (move, submit, cancel) reaches the user interface.
  bool sendNavigationEvents = true;

  void UpdateModules();
  [[nodiscard]] const std::vector<Ref<BaseInputModule>>& modules() const { return modules_; }
  // The first module of the list that is still enabled; nullptr when none is.
  [[nodiscard]] BaseInputModule* currentInputModule() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline Ref<EventSystem> current_;
  std::vector<Ref<BaseInputModule>> modules_;
};

}  // namespace engine
