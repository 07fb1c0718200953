#include "engine/ui/EventSystem.h"

namespace engine {

void EventSystem::UpdateModules() {
  modules_.clear();
  for (BaseInputModule* module : node().GetComponents<BaseInputModule>())
    if (module->isActiveAndEnabled()) modules_.emplace_back(module);
}

BaseInputModule* EventSystem::currentInputModule() const {
  for (const auto& module : modules_)
    if (module && module->isActiveAndEnabled()) return module.Get();
  return nullptr;
}

void EventSystem::OnEnable() {
  current_ = this;
  UpdateModules();
}

void EventSystem::OnDisable() {
  if (current_.Get() == this) current_ = nullptr;
}

}  // namespace engine
