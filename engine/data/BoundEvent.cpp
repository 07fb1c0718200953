/*
 * Turns the calls of a bound event from JSON into PersistentCall records, writes them back, and
 * runs them. Reading finds the target object first, then looks the method up in the registered
 * type of that object, then fixes the arguments, so a call that reads well has been checked
 * against a real signature. Only the method's name is stored, and each run looks it up again on
 * the object the call holds at that moment.
 */
#include "engine/data/BoundEvent.h"

#include <fmt/format.h>

namespace engine::detail {

namespace {

// The registered type and the object as that type, for a node, component or asset.
std::pair<const TypeInfo*, void*> Reflected(Object& object) {
  // An unregistered type gives two nulls, which the callers must test before they look for a
  // method.
  const TypeInfo* info = TypeRegistry::Of(object);
  return {info, info ? info->Self(object) : nullptr};
}

}  // namespace

bool ReadPersistentCall(const Json& json, ReadContext& context, const std::vector<std::type_index>& eventArgs,
                        PersistentCall& call) {
  // A value that is no object gives json.end() for both, so the one test below covers a wrong
  // shape and a missing key.
  auto target = json.is_object() ? json.find("target") : json.end();
  auto method = json.is_object() ? json.find("method") : json.end();
  if (target == json.end() || method == json.end() || !method->is_string())
    return context.Expected("a call {\"target\", \"method\", \"args\"}", json);
  {
    auto at = context.At(std::string_view("target"));
    if (target->is_object() && target->contains("asset")) {
      if (!ReadAssetRef(*target, context, call.asset)) return false;
    } else {
      Object* found = nullptr;
      if (!ReadSceneRef(*target, context, found, [](Object* o) { return o; }, typeid(Object))) return false;
      call.target = found;
    }
  }
  Object* object = call.asset ? static_cast<Object*>(call.asset.get()) : call.target.Get();
  if (!object) return context.Expected("a call target", *target);
  call.method = method->get<std::string>();
  auto [info, self] = Reflected(*object);
  const MethodInfo* m = info ? info->FindMethod(call.method, self).first : nullptr;
  if (!m) {
    auto at = context.At(std::string_view("method"));
    return context.Expected(fmt::format("a method registered on {}", info ? info->name() : "the target"), *method);
  }

  auto args = json.find("args");
  if (args == json.end()) {
    // The types must agree in number and order: an event of (int, float) fits a method taking
    // (int, float), not (float, int) or (int).
    bool same = m->params.size() == eventArgs.size();
    for (std::size_t i = 0; same && i < eventArgs.size(); ++i) same = m->params[i].type == eventArgs[i];
    if (!same)
      return context.Expected(fmt::format("\"args\" for {} (it does not take the event's arguments)", call.method),
                              json);
    call.passEventArgs = true;
    return true;
  }
  auto argsAt = context.At(std::string_view("args"));
  if (!args->is_array() || args->size() != m->params.size())
    return context.Expected(fmt::format("an array of the {} arguments of {}", m->params.size(), call.method), *args);
  for (std::size_t i = 0; i < m->params.size(); ++i) {
    auto argAt = context.At(i);
    // Each parameter's own reader makes the value, so invoke later gets pointers to the types the
    // method expects.
    auto value = m->params[i].read((*args)[i], context);
    if (!value) return false;
    call.values.push_back(std::move(value));
  }
  // The JSON is kept beside the values read from it, because WritePersistentCall has no way back
  // from the untyped pointers.
  call.args = *args;
  return true;
}

Json WritePersistentCall(const PersistentCall& call, WriteContext& context) {
  Json out{{"target", call.asset ? WriteAssetRef(call.asset.get()) : WriteSceneRef(call.target.Get(), context)},
           {"method", call.method}};
  // Leaving "args" out means passing the event's own arguments, so a call with no values must
  // still write an empty array.
  if (!call.passEventArgs) out["args"] = call.args.is_null() ? Json::array() : call.args;
  return out;
}

void InvokePersistentCall(const PersistentCall& call, void* const* eventArgs) {
  Object* object = call.asset ? static_cast<Object*>(call.asset.get()) : call.target.Get();
  if (!object) return;
  auto [info, self] = Reflected(*object);
  auto [method, target] = info ? info->FindMethod(call.method, self) : std::pair<const MethodInfo*, void*>{};
  if (!method) return;
  // These pointers are borrowed from call.values, which keeps owning the arguments from one run to
  // the next.
  std::vector<void*> values;
  if (!call.passEventArgs) {
    for (const auto& v : call.values) values.push_back(v.get());
  }
  try {
    method->invoke(target, call.passEventArgs ? eventArgs : values.data());
  } catch (...) {
    LogCurrentException(fmt::format("bound event call {}.{}", info->name(), call.method));
  }
}

}  // namespace engine::detail
