#pragma once
// SerializedKeyValuePair<K, V>: a pair as the file holds it, <key> and <value>.
// SerializedInteractableValue: an interactable's numeric extension, by the name of the
// extension's object (null when the file has none: it is then left out again), with its
// value.
#include <optional>
#include <string>

#include "framework/persistence/XmlLayout.h"

namespace Tarnwick::Persistence {

template <class K, class V>
struct SerializedKeyValuePair {
  K key{};
  V value{};
};

struct SerializedInteractableValue : SerializedKeyValuePair<std::optional<std::string>, float> {
  SerializedInteractableValue() = default;
  SerializedInteractableValue(std::optional<std::string> k, float v) : SerializedKeyValuePair{std::move(k), v} {}

  static const XmlLayout<SerializedInteractableValue>& XmlMembers() {
    using L = XmlLayout<SerializedInteractableValue>;
    using Base = SerializedKeyValuePair<std::optional<std::string>, float>;
    static const L layout("SerializedInteractableValue",
                          {L::Field("key", &Base::key), L::Field("value", &Base::value)});
    return layout;
  }
};

}  // namespace Tarnwick::Persistence
