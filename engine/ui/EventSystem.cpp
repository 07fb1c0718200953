/*
 * Keeps the enabled event systems in one file-wide list whose last live entry is the current one:
 * enabling appends, disabling erases and SetCurrent moves an entry to the end. Each system also
 * holds its own selection and module list. Module queries check the enabled state again, so a
 * module disabled since the last refresh is passed over, while one enabled since is not seen until
 * UpdateModules runs.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/SelectHandlers.h"
#include "engine/ui/UIChanges.h"

namespace engine {

namespace {
// In order of enabling; destroyed ones read as absent.
std::vector<Ref<EventSystem>> enabledSystems;
}  // namespace

EventSystem* EventSystem::current() {
  // Asked every frame by navigation code: the newest one alive needs no sweep.
  if (!enabledSystems.empty())
    if (EventSystem* newest = enabledSystems.back().Get()) return newest;
  // Reached when the list is empty or its newest entry was destroyed; after the sweep, back() is a
  // live system.
  std::erase_if(enabledSystems, [](const Ref<EventSystem>& s) { return !s; });
  return enabledSystems.empty() ? nullptr : enabledSystems.back().Get();
}

void EventSystem::SetSelectedGameObject(Node* selected) {
  if (alreadySelecting_) {
    Log::Error("Attempting to select '" + (selected ? selected->name() : std::string("nothing")) +
                   "' while already selecting an object",
               this);
    return;
  }
  if (selected == selected_.Get()) return;
  alreadySelecting_ = true;
  if (Node* previous = selected_.Get())
    for (IDeselectHandler* h : previous->GetComponents<IDeselectHandler>()) h->OnDeselect();
  // Stored between the two rounds of handlers, so OnDeselect still finds the old node selected and
  // OnSelect finds the new one.
  selected_ = selected;
  UIChanges::Mark();
  if (selected)
    for (ISelectHandler* h : selected->GetComponents<ISelectHandler>()) h->OnSelect();
  alreadySelecting_ = false;
}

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

bool EventSystem::IsPointerOverGameObject() const {
  const BaseInputModule* module = currentInputModule();
  return module && module->IsPointerOverGameObject();
}

void EventSystem::SetCurrent(EventSystem* eventSystem) {
  const auto it = std::find(enabledSystems.begin(), enabledSystems.end(), Ref<EventSystem>(eventSystem));
  if (!eventSystem || it == enabledSystems.end()) return;
  // Moves the entry to the end and keeps the others in order: with A chosen, [A, B, C] becomes [B,
  // C, A].
  std::rotate(it, it + 1, enabledSystems.end());
}

void EventSystem::OnEnable() {
  enabledSystems.emplace_back(this);
  UpdateModules();
}

void EventSystem::OnDisable() { std::erase(enabledSystems, Ref<EventSystem>(this)); }

}  // namespace engine
