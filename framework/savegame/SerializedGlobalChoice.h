#pragma once
// SerializedGlobalChoice: one global choice as the file holds it: <k> the key, <v> the value.
#include <optional>
#include <string>

#include "framework/persistence/XmlLayout.h"

namespace Tarnwick::Persistence {

struct SerializedGlobalChoice {
  SerializedGlobalChoice() = default;
  SerializedGlobalChoice(std::string key, int value) : key(std::move(key)), value(value) {}

  std::optional<std::string> key;
  int value = 0;

  static const XmlLayout<SerializedGlobalChoice>& XmlMembers() {
    using L = XmlLayout<SerializedGlobalChoice>;
    static const L layout("SerializedGlobalChoice",
                          {L::Field("k", &SerializedGlobalChoice::key), L::Field("v", &SerializedGlobalChoice::value)});
    return layout;
  }
};

}  // namespace Tarnwick::Persistence
