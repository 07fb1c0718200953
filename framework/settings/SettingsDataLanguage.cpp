/*
 * Resolves the stored language code to a language name and, if that succeeds, switches the
 * localisation package to it. An empty or unknown code returns before the switch, and the stored
 * code is not altered in either case.
 */
#include "framework/settings/SettingsDataLanguage.h"

#include "engine/core/Log.h"
#include "framework/logging/Dbg.h"
#include "engine/loc/LocalizationPackage.h"

namespace Tarnwick::Persistence {

const XmlLayout<SettingsDataLanguage>& SettingsDataLanguage::XmlMembers() {
  using L = XmlLayout<SettingsDataLanguage>;
  static const L layout("SettingsDataLanguage",
                        {L::Field("languageCode", &SettingsDataLanguage::languageCode),
                         L::Field("subtitlesOn", &SettingsDataLanguage::subtitlesOn)});
  return layout;
}

void SettingsDataLanguage::ApplyLanguage() {
  using engine::loc::LocalizationPackage;
  // No choice is stored, so there is nothing to look up or warn about.
  if (languageCode.empty()) return;
  std::string name = LocalizationPackage::GetLanguageFromCode(languageCode);
  if (name.empty()) {
    // An edited or outdated file: switching to a nameless language would blank every text.
    Dbg::LogWarning("Unknown language code <i>'" + languageCode + "'</i>, the language stays " +
                    LocalizationPackage::CurrentLanguage());
    return;
  }
  engine::Log::Info("Set language to " + name + " (" + languageCode + ")");
  // The name is moved away here, so the log call that reads it has to come first.
  LocalizationPackage::SetLanguageAndCode(std::move(name), languageCode, false);
}

}  // namespace Tarnwick::Persistence
