/*
 * Calls one method, chosen by name, on many components whenever the OnLoopEnd event arrives. Start
 * collects the components that share targetScript's type and logs each type on which the name does
 * not resolve. OnLoopEnd resolves the name again for each component, then invokes it. The event is
 * subscribed to in OnEnable and given up in OnDisable.
 */
#include "interaction/behaviours/MassComponentTrigger.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "framework/events/GameEventSystem.h"

namespace Roadmoor {
namespace {

constexpr const char* LOOP_END = "OnLoopEnd";

// The registered method of that name taking nothing, and the object to call it on.
std::pair<const engine::MethodInfo*, void*> Resolve(engine::Component& target,
                                                    const std::string& methodName) {
  const engine::TypeInfo* type = engine::TypeRegistry::Of(target);
  if (!type) return {nullptr, nullptr};
  auto found = type->FindMethod(methodName, type->Self<engine::Component>(target));
  // A method with parameters counts as not found, because OnLoopEnd passes no arguments.
  if (found.first && !found.first->params.empty()) return {nullptr, nullptr};
  return found;
}

}  // namespace

void MassComponentTrigger::OnEnable() {
  GameEventSystem::RegisterAction(LOOP_END, EventCallback(this, &MassComponentTrigger::OnLoopEnd));
}

void MassComponentTrigger::OnDisable() {
  GameEventSystem::Deregister(LOOP_END, EventCallback(this, &MassComponentTrigger::OnLoopEnd));
}

void MassComponentTrigger::Start() {
  engine::Component* wanted = targetScript.Get();
  if (!wanted) {
    // Without a targetScript the component switches itself off, even when onlySpecific is set and
    // specificScripts has entries.
    SetEnabled(false);
    return;
  }
  const std::type_info& type = typeid(*wanted);
  // The persistent scene counts as loaded; scenes still loading do not.
  engine::World::Current().ForEachComponent([&](engine::Component& c) {
    const engine::Scene* scene = c.IsAlive() ? c.node().scene() : nullptr;
    // The exact dynamic type is compared, so a class derived from targetScript's is not collected.
    // The list is built once; components created later are not in it.
    if (scene && scene->isLoaded() && typeid(c) == type) targetScripts.emplace_back(&c);
  });
  std::vector<const std::type_info*> checked;
  CheckMethod(*wanted, checked);
  for (const auto& specific : specificScripts)
    if (specific) CheckMethod(*specific, checked);
}

void MassComponentTrigger::CheckMethod(engine::Component& target,
                                       std::vector<const std::type_info*>& checked) {
  const std::type_info* type = &typeid(target);
  // Each type is checked once, so twenty components of one type log at most one error.
  if (std::find(checked.begin(), checked.end(), type) != checked.end()) return;
  checked.push_back(type);
  if (Resolve(target, methodName).first) return;
  engine::Log::Error("[MassComponentTrigger] " + node().name() + ": methodName '" + methodName +
                         "' names no registered method without parameters of " + target.Describe() + ".",
                     this);
}

void MassComponentTrigger::OnLoopEnd(const std::string& /*name*/) {
  for (const auto& target : onlySpecific ? specificScripts : targetScripts) {
    engine::Component* component = target.Get();
    if (!component) continue;
    const auto [method, self] = Resolve(*component, methodName);
    // Skipped without a message, since Start has already reported types that lack the method.
    if (!method) continue;
    // Each call stands alone, as separate engine invocations would.
    try {
      method->invoke(self, nullptr);
    } catch (...) {
      engine::LogCurrentException(component->Describe() + " " + methodName);
    }
  }
}

}  // namespace Roadmoor
