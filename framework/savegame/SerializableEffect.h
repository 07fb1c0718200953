#pragma once
// SerializableEffect: a camera effect as a ride's progress record keeps it: the effect's
// scene-node name (null when the file has none), its level (0 to 1) and its fade direction
// (0 resting, 1 in, -1 out).
#include <optional>
#include <string>

#include "framework/persistence/XmlLayout.h"

namespace Tarnwick::Persistence {

struct SerializableEffect {
  std::optional<std::string> name;
  float active = 0.0f;
  int velocity = 0;

  friend bool operator==(const SerializableEffect&, const SerializableEffect&) = default;

  static const XmlLayout<SerializableEffect>& XmlMembers() {
    using L = XmlLayout<SerializableEffect>;
    static const L layout("SerializableEffect",
                          {L::Field("name", &SerializableEffect::name), L::Field("active", &SerializableEffect::active),
                           L::Field("velocity", &SerializableEffect::velocity)});
    return layout;
  }
};

}  // namespace Tarnwick::Persistence
