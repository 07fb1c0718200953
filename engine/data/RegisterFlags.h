#pragma once
// RegisterFlags<E>: registers a flags enum's names like RegisterEnum; its fields also take
// names joined by "|" ("Android | iOS", spaces around the bars allowed) and are written back
// that way, lowest flag first, when no single name fits the value.
#include <initializer_list>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/data/Reflection.h"

namespace engine {

// Makes the registered enum of that type read and write as flags.
void MarkEnumAsFlags(std::type_index type);

template <class E>
  requires std::is_enum_v<E>
void RegisterFlags(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
  RegisterEnum<E>(std::move(name), values);
  MarkEnumAsFlags(typeid(E));
}

}  // namespace engine
