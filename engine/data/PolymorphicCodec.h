#pragma once
// PolymorphicCodec<B>: reads a std::shared_ptr<B> (B may be const) as an object of any
// registered type made as a B, {"type": "Roadmoor.SubtitleTrack", "fields": {...}}, or null.
// A type that is not registered or cannot be made as a B is one error and reads as null, so
// its neighbours in a list still read. Specialise FieldCodec<std::shared_ptr<B>> with it for
// each such base.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Reflection.h"

namespace engine {

template <class B>
struct PolymorphicCodec {
  using Made = std::remove_const_t<B>;

  static bool Read(const Json& json, std::shared_ptr<B>& value, ReadContext& context) {
    if (json.is_null()) {
      value.reset();
      return true;
    }
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
      return context.Expected("an object naming its \"type\"", json);
    const TypeInfo* info = TypeRegistry::Find(json["type"].get<std::string>());
    std::unique_ptr<Made> made = info ? info->Create<Made>() : nullptr;
    if (!made) {
      Log::Error(context.file() + ": \"" + json["type"].get<std::string>() +
                 "\" is not a registered type that can be created here; it is left out");
      value.reset();
      return true;
    }
    if (json.contains("fields") && !info->ReadFields(info->Self<Made>(*made), json["fields"], context))
      return false;
    value = std::move(made);
    return true;
  }
  static Json Write(const std::shared_ptr<B>& value, WriteContext& context) {
    if (!value) return nullptr;
    const TypeInfo* info = TypeRegistry::Find(typeid(*value));
    if (!info) return nullptr;
    // Self only finds the object's address as its registered type; writing reads it.
    void* self = info->Self<Made>(const_cast<Made&>(*value));
    return Json{{"type", info->name()}, {"fields", info->WriteFields(self, context)}};
  }
};

}  // namespace engine
