#pragma once
// LocaKey: a localisation key tagged with its kind; the kind decides the prefix of its term
// (LocalizationService::GetLocaKeyString).
#include <cstdint>
#include <string>
#include <utility>

namespace Cindervale {

enum class LocaKeyType : std::int32_t { Default = 0, Interactable = 1, Interaction = 2, DriverSpeech = 3 };

struct LocaKey {
  LocaKeyType type = LocaKeyType::Default;
  std::string key;

  LocaKey() = default;
  LocaKey(LocaKeyType keyType, std::string keyText) : type(keyType), key(std::move(keyText)) {}

  static LocaKey Create(std::string k) { return {LocaKeyType::Default, std::move(k)}; }
  static LocaKey Interactable(std::string k) { return {LocaKeyType::Interactable, std::move(k)}; }
  static LocaKey Interaction(std::string k) { return {LocaKeyType::Interaction, std::move(k)}; }
  static LocaKey DriverSpeech(std::string k) { return {LocaKeyType::DriverSpeech, std::move(k)}; }
};

}  // namespace Cindervale
