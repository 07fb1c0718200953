/*
 * Resolves a language code by scanning the configured pairs in order. Codes are compared exactly,
 * so "en" does not match an entry for "en-US".
 */
#include "ui/localization/CultureCodeProvider.h"

#include "engine/loc/CultureInfo.h"

namespace Roadmoor {

std::string CultureCodeProvider::FindCultureByLanguageCode(std::string_view languageCode) const {
  for (const auto& entry : _languageToCulture)
    if (entry.languageCode == languageCode && engine::loc::CultureInfo::Exists(entry.cultureCode))
      return entry.cultureCode;
  return _defaultToSystemCode ? engine::loc::CultureInfo::CurrentCulture().Name() : _defaultCultureCode;
}

}  // namespace Roadmoor
