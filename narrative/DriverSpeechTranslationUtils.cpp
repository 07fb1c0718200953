#include "narrative/DriverSpeechTranslationUtils.h"

#include "engine/loc/LocalizationPackage.h"

namespace Cindervale {

namespace {

constexpr std::string_view FIRST_PART = ".01";

// Calls found(variant) for key, key + ".01" and, for a key ending in ".01", the key without
// it, until one answers true; the key as it stands is tried without making a text, as most
// lines name their term exactly.
template <class Found>
bool FirstVariant(std::string_view key, Found&& found) {
  if (found(key)) return true;
  std::string numbered;
  numbered.reserve(key.size() + FIRST_PART.size());
  numbered.append(key).append(FIRST_PART);
  if (found(std::string_view(numbered))) return true;
  return key.ends_with(FIRST_PART) && found(key.substr(0, key.size() - FIRST_PART.size()));
}

}  // namespace

std::string DriverSpeechTranslationUtils::ValidateKey(std::string_view key) {
  if (key.empty()) return {};
  std::string validated;
  FirstVariant(key, [&](std::string_view variant) {
    if (!engine::loc::LocalizationPackage::HasTerm(variant)) return false;
    validated.assign(variant);
    return true;
  });
  return validated;
}

std::string DriverSpeechTranslationUtils::GetTranslationFromKey(std::string_view key) {
  std::string translation;
  if (!FirstVariant(key, [&](std::string_view variant) {
        return engine::loc::LocalizationPackage::TryGetTranslation(variant, translation, true);
      }))
    translation.clear();
  return translation;
}

}  // namespace Cindervale
