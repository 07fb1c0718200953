#include "narrative/DriverSpeechTranslationUtils.h"

#include <vector>

#include "engine/loc/LocalizationPackage.h"

namespace Cindervale {

namespace {

constexpr std::string_view FIRST_PART = ".01";

std::vector<std::string> Variants(std::string_view key) {
  std::vector<std::string> variants{std::string(key), std::string(key) + std::string(FIRST_PART)};
  if (key.ends_with(FIRST_PART)) variants.emplace_back(key.substr(0, key.size() - FIRST_PART.size()));
  return variants;
}

}  // namespace

std::string DriverSpeechTranslationUtils::ValidateKey(std::string_view key) {
  if (key.empty()) return {};
  for (auto& variant : Variants(key))
    if (engine::loc::LocalizationPackage::HasTerm(variant)) return variant;
  return {};
}

std::string DriverSpeechTranslationUtils::GetTranslationFromKey(std::string_view key) {
  std::string translation;
  for (const auto& variant : Variants(key))
    if (engine::loc::LocalizationPackage::TryGetTranslation(variant, translation, true)) return translation;
  return {};
}

}  // namespace Cindervale
