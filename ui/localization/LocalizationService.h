#pragma once
// LocalizationService: the game's side of the localisation package. It starts the language
// and culture, changes them, builds the game's key prefixes, translates typed keys with
// fallbacks, formats dates, and sets text components with the current language's font,
// remembered alignment and right-to-left treatment.
//   InitService          English when forceEnglish; the culture of the current language;
//                        the package's platform "Touch"; reports success
//   AfterAllInitialized  once the scene service is registered, its every load start
//                        empties the font provider's map of remembered texts; the font of
//                        the current language; from then on each localise event of the
//                        package brings the font and the font size settings along
// A language change is SetLanguageCode: the culture first, then the package's language.
// Found through the ServiceLocator under this exact type. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Reflection.h"
#include "engine/loc/CultureInfo.h"
#include "framework/services/AbstractNeedInitService.h"
#include "ui/localization/CultureCodeProvider.h"
#include "ui/localization/LocaKey.h"
#include "ui/localization/TextMeshFontProvider.h"
#include "ui/localization/TranslationUtils.h"

namespace engine::loc {
class Localize;
}
namespace engine::text {
class TextMesh;
}
namespace Roadmoor {
class UIScalableTextLayoutGroup;
}

namespace Tarnwick::Services {

class LocalizationService : public ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "LocalizationService"; }
  void InitService() override;
  void AfterAllInitialized() override;
  void Close() override {}

  // The package's code of that language name makes the culture, then the language changes.
  void SetLanguage(std::string_view language);
  void SetLanguageCode(std::string_view languageCode);
  [[nodiscard]] std::string GetLanguage() const;
  [[nodiscard]] std::string GetLanguageCode() const;

  [[nodiscard]] bool HasTranslate(std::string_view key, bool throwError = true) const {
    return Cindervale::TranslationUtils::HasTranslate(key, throwError);
  }
  [[nodiscard]] std::string Translate(std::string_view key) const {
    return Cindervale::TranslationUtils::Translate(key, true, 0, true);
  }
  template <class T>
  [[nodiscard]] std::string Translate1(std::string_view key, const T& replacement, bool throwError = true,
                                       int maxCharacters = 0, bool applyRTLFix = true) const {
    return Cindervale::TranslationUtils::Translate1(key, replacement, throwError, maxCharacters, applyRTLFix);
  }

  [[nodiscard]] std::string BuildInteractableKey(std::string_view k) const {
    return interactableKeyPrefix + std::string(k);
  }
  [[nodiscard]] std::string BuildVideoQualityKey(std::string_view q) const {
    return videoQualityKeyPrefix + std::string(q);
  }
  [[nodiscard]] std::string BuildVideoRenderResolutionKey(std::string_view r) const {
    return videoRenderResolutionKeyPrefix + std::string(r);
  }
  [[nodiscard]] std::string BuildLanguageNameKey(std::string_view code) const {
    return languageNameKeyPrefix + std::string(code);
  }
  // "<display word> <number>".
  [[nodiscard]] std::string BuildDisplayName(int displayNumber) const;

  // The term of a typed key: interactables and interactions get interactableKeyPrefix.
  [[nodiscard]] std::string GetLocaKeyString(const Cindervale::LocaKey& locaKey) const;
  // Without the segment fallback; a missing term is logged with the stack.
  [[nodiscard]] bool HasTranslation(const Cindervale::LocaKey& locaKey) const;
  [[nodiscard]] std::string Translate(const Cindervale::LocaKey& locaKey) const;
  [[nodiscard]] std::string TranslateWithFallback(const Cindervale::LocaKey& locaKey,
                                                  std::string_view fallback) const;

  // Driver-speech keys (DriverSpeechTranslationUtils).
  [[nodiscard]] static std::string ValidateKey(std::string_view key);
  [[nodiscard]] static std::string GetTranslationFromKey(std::string_view key);

  // first + connector + second, fixed for a right-to-left language with that line length.
  [[nodiscard]] std::string Concat(std::string_view first, std::string_view second,
                                   std::string_view connector, int maxCharacters) const;

  // Sets the text with the current font; a right-to-left language sets the right-to-left
  // flag, aligns a text that is not centred to the middle right and stores the text for
  // right-to-left layout; otherwise (or with forceLTR) the remembered alignment comes back.
  // A layout group, when given, lays itself out again. Nothing without a text component.
  void SetTextMeshText(std::string_view text, engine::text::TextMesh* textMesh,
                       Roadmoor::UIScalableTextLayoutGroup* layoutGroup, bool forceLTR = false);
  // The translation is taken without the package's fix: SetTextMeshText does its own.
  void SetTextMeshTextByKey(std::string_view key, engine::text::TextMesh* textMesh,
                            Roadmoor::UIScalableTextLayoutGroup* layoutGroup);
  // Either component may be missing and is then taken from the other's node; the
  // localisation component is disabled so the package no longer writes the text.
  void SetTextMeshTextByLocalize(engine::loc::Localize* localize, engine::text::TextMesh* textMesh,
                                 Roadmoor::UIScalableTextLayoutGroup* layoutGroup);

  // The date in the current culture; when the format fails, calendarFound is false and the
  // date reads "yyyy-MM-dd HH:mm:ss" in the invariant culture.
  [[nodiscard]] std::string LocalizeDateTime(engine::loc::DateTime dateTime, bool& calendarFound,
                                             std::string_view format) const;
  [[nodiscard]] std::string LocalizeDateTime(engine::loc::DateTime dateTime, std::string_view format) const;
  // A fallen-back date is shown left to right.
  void SetTextMeshTextByDate(engine::loc::DateTime dateTime, engine::text::TextMesh* textMesh,
                             Roadmoor::UIScalableTextLayoutGroup* layoutGroup, std::string_view format);

  [[nodiscard]] bool IsIncorrectlyReversedLanguage(std::string_view languageCode) const;
  [[nodiscard]] float CurrentTextMeshScale() const;
  [[nodiscard]] bool HasFontLoaded() const;

  // The thread culture of the language (the current one when none is given); a culture the
  // run time lacks is logged and the culture stays.
  void UpdateCurrentCulture(std::optional<std::string_view> targetLanguage);
  // Nothing when the font is already the current language's; otherwise loads it and applies
  // the font size settings again.
  void UpdateCurrentTextMeshFont();
  // The settings record's font size settings, again with its stored index.
  void UpdateFontSizeSettingsAfterLanguageChange();
  // Exchanges a and b through U+FFFD (a text that holds U+FFFD already gets b there).
  [[nodiscard]] static std::string SwapUnicodeChars(std::string_view text, char32_t a, char32_t b);

  std::string interactableKeyPrefix = "Interactables/";
  std::string videoQualityKeyPrefix = "Settings.Graphics.";
  std::string videoRenderResolutionKeyPrefix = "Settings.RenderResolution.";
  std::string languageNameKeyPrefix = "Settings.Language.";
  std::string displayNameKey = "Settings.Video.DisplayName";
  std::shared_ptr<TextMeshFontProvider> fontChangeProvider;
  std::shared_ptr<Roadmoor::CultureCodeProvider> cultureCodeProvider;
  std::vector<std::string> incorrectlyReversedLanguages{"ja", "ko", "zh-CN", "zh-TW"};
  bool forceEnglish = false;

  static void Describe(engine::TypeBuilder<LocalizationService>& t);

 protected:
  void OnDestroy() override;

 private:
  void OnSceneServiceRegistered(ServiceLoader::IService& service);
  // The text as the right-to-left layout takes it: shaped (brackets mirrored), then reversed.
  static std::string RightToLeftLayoutText(std::string_view text);

  bool listensToLocalize_ = false;
};

}  // namespace Tarnwick::Services
