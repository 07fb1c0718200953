#pragma once
// CultureCodeProvider: the culture of each language code, for number and date formatting
// (asset menu "RoadmoorGame/CultureCodeProvider").
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

struct LanguageCulture {
  std::string languageCode;
  std::string cultureCode;
};

class CultureCodeProvider : public engine::ConfigAsset {
 public:
  // The first entry of that language whose culture the run time knows; else the current
  // culture's name with _defaultToSystemCode, or _defaultCultureCode.
  [[nodiscard]] std::string FindCultureByLanguageCode(std::string_view languageCode) const;

  std::vector<LanguageCulture> _languageToCulture;
  bool _defaultToSystemCode = false;
  std::string _defaultCultureCode = "en-US";

  static void Describe(engine::TypeBuilder<CultureCodeProvider>& t) {
    t.Field("_languageToCulture", &CultureCodeProvider::_languageToCulture)
        .Field("_defaultToSystemCode", &CultureCodeProvider::_defaultToSystemCode, false)
        .Field("_defaultCultureCode", &CultureCodeProvider::_defaultCultureCode, std::string("en-US"));
  }
};

}  // namespace Roadmoor
