#pragma once
// SettingsDataLanguage: the player's language and whether subtitles show. An empty code
// leaves the localisation package's language as it is.
#include <string>

#include "framework/persistence/XmlLayout.h"

namespace Tarnwick::Persistence {

class SettingsDataLanguage {
 public:
  std::string languageCode;
  bool subtitlesOn = true;

  void Apply() { ApplyLanguage(); }
  // Makes the language of languageCode current in the localisation package, for this run
  // only (the record is where the choice is kept). A code the package does not know is
  // logged and changes nothing.
  void ApplyLanguage();

  static const XmlLayout<SettingsDataLanguage>& XmlMembers();
};

}  // namespace Tarnwick::Persistence
