/*
 * Connects the localisation package to culture, fonts and text components. InitService sets
 * language and culture, and AfterAllInitialized then hooks up scene starts and the package's
 * localize event, which keeps the font in step with the language. Keys pass through
 * GetLocaKeyString before lookup when they come as a LocaKey. Text for the screen ends in
 * SetTextMeshText, which chooses font, direction and alignment together. Dates take the same road
 * after being formatted with the current culture. fontChangeProvider and cultureCodeProvider are
 * optional, and the code has a fallback for each.
 */
#include "ui/localization/LocalizationService.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/loc/LocalizationPackage.h"
#include "engine/loc/Localize.h"
#include "engine/text/RightToLeftText.h"
#include "engine/text/TextMesh.h"
#include "engine/text/Utf32.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/logging/CompositeFormat.h"
#include "framework/logging/Dbg.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "narrative/DriverSpeechTranslationUtils.h"
#include "ui/text/UIScalableTextLayoutGroup.h"

namespace Tarnwick::Services {

using Cindervale::LocaKey;
using Cindervale::LocaKeyType;
using Cindervale::TranslationUtils;
using engine::loc::CultureInfo;
using engine::loc::LocalizationPackage;
using engine::text::TextAlignmentOptions;
using engine::text::TextMesh;

namespace {
// Asks whether the locator exists before touching Instance(), so start-up and teardown code gets
// null instead and must test for it.
ServiceLocator* Locator() {
  return Utility::SingletonComponent<ServiceLocator>::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
}
}  // namespace

void LocalizationService::InitService() {
  // Must come before UpdateCurrentCulture, which without an argument reads the package's current
  // language.
  if (forceEnglish) LocalizationPackage::SetCurrentLanguage("english");
  // The calendars culture-specific dates may need are part of ICU: nothing to register.
  UpdateCurrentCulture(std::nullopt);
  LocalizationPackage::SetPlatformName("Touch");
  // Raised last, when language, culture and platform name are set.
  initFinished.Invoke(this, true);
}

void LocalizationService::AfterAllInitialized() {
  if (ServiceLocator* locator = Locator()) {
    locator->RequestCallbackOnRegisterService<SceneManagementService>(
        ServiceLocator::RegisterCallback(this, &LocalizationService::OnSceneServiceRegistered));
  }
  UpdateCurrentTextMeshFont();
  // The flag keeps a repeated call from adding the listener twice, and tells OnDestroy whether
  // there is one to remove.
  if (!listensToLocalize_) {
    LocalizationPackage::OnLocalizeEvent().AddListener(
        {this, &LocalizationService::UpdateCurrentTextMeshFont});
    listensToLocalize_ = true;
  }
}

void LocalizationService::OnSceneServiceRegistered(ServiceLoader::IService& service) {
  Dbg::Log(
      "[LocalizationService] SUCCESSFULLY registered ClearTextMeshFontRestoreCache with "
      "SceneManagementService!");
  auto* scenes = dynamic_cast<SceneManagementService*>(&service);
  // A provider assigned after this callback is not picked up, since the listener captures the one
  // present now.
  if (scenes && fontChangeProvider) {
    // Holds the provider, so the map is never emptied through a released asset.
    scenes->onStart.AddListener(engine::Event<>::Listener::Keyed(
        this, [provider = fontChangeProvider] { provider->ClearTextMeshFontRestoreCache(); }));
  }
}

void LocalizationService::OnDestroy() {
  if (listensToLocalize_)
    LocalizationPackage::OnLocalizeEvent().RemoveListener(
        {this, &LocalizationService::UpdateCurrentTextMeshFont});
  if (ServiceLocator* locator = Locator()) {
    if (auto* scenes = locator->GetService<SceneManagementService>())
      scenes->onStart.RemoveListener(engine::Event<>::Listener::Keyed(this, [] {}));
  }
}

void LocalizationService::SetLanguage(std::string_view language) {
  // The new code is passed explicitly because the package still reports the previous language at
  // this point.
  UpdateCurrentCulture(LocalizationPackage::GetLanguageCode(language));
  LocalizationPackage::SetCurrentLanguage(language);
}

void LocalizationService::SetLanguageCode(std::string_view languageCode) {
  UpdateCurrentCulture(languageCode);
  LocalizationPackage::SetCurrentLanguageCode(languageCode);
}

std::string LocalizationService::GetLanguage() const { return LocalizationPackage::CurrentLanguage(); }
std::string LocalizationService::GetLanguageCode() const {
  return LocalizationPackage::CurrentLanguageCode();
}

std::string LocalizationService::BuildDisplayName(int displayNumber) const {
  return FormatComposite("{0} {1}", Translate(displayNameKey), displayNumber);
}

// Interactable and Interaction keys share one prefix: with "Interactables/", the key "Lamp"
// becomes "Interactables/Lamp". Default and DriverSpeech keys are returned unchanged.
// HasTranslation and Translate both build their term here, so they look up the same one.
std::string LocalizationService::GetLocaKeyString(const LocaKey& locaKey) const {
  const bool prefixed = locaKey.type == LocaKeyType::Interactable || locaKey.type == LocaKeyType::Interaction;
  return prefixed ? interactableKeyPrefix + locaKey.key : locaKey.key;
}

bool LocalizationService::HasTranslation(const LocaKey& locaKey) const {
  return TranslationUtils::HasTranslate(GetLocaKeyString(locaKey), true);
}

std::string LocalizationService::Translate(const LocaKey& locaKey) const {
  return TranslationUtils::Translate(GetLocaKeyString(locaKey), true, 0, true);
}

std::string LocalizationService::TranslateWithFallback(const LocaKey& locaKey,
                                                       std::string_view fallback) const {
  // The fallback is returned as given: it is finished text and neither prefixed nor translated.
  return HasTranslation(locaKey) ? Translate(locaKey) : std::string(fallback);
}

std::string LocalizationService::ValidateKey(std::string_view key) {
  return Cindervale::DriverSpeechTranslationUtils::ValidateKey(key);
}

std::string LocalizationService::GetTranslationFromKey(std::string_view key) {
  return Cindervale::DriverSpeechTranslationUtils::GetTranslationFromKey(key);
}

std::string LocalizationService::Concat(std::string_view first, std::string_view second,
                                        std::string_view connector, int maxCharacters) const {
  // Joined before the right-to-left fix, which has to see the whole line: fixing the parts singly
  // would leave their order as it was.
  std::string text = std::string(first) + std::string(connector) + std::string(second);
  return LocalizationPackage::IsRight2Left() ? LocalizationPackage::ApplyRTLfix(text, maxCharacters, true)
                                             : text;
}

std::string LocalizationService::RightToLeftLayoutText(std::string_view text) {
  // The shaper has mirrored the brackets already; swapping them again would draw them
  // facing away from what they enclose.
  std::u32string characters =
      engine::text::ToUtf32(engine::text::RightToLeftText::Fix(text, true, true, true));
  // The mesh is filled with isRightToLeftText set, which lays characters out from the right, so
  // the shaped text is handed over back to front: "abc" goes in as "cba". Reversing code points
  // rather than UTF-8 bytes keeps multi-byte characters whole.
  std::reverse(characters.begin(), characters.end());
  return engine::text::ToUtf8(characters);
}

// Sets font, direction and alignment before the text, so the mesh never receives text under the
// previous language's settings. A null mesh is ignored, and then the layout group is not updated
// either.
void LocalizationService::SetTextMeshText(std::string_view text, TextMesh* textMesh,
                                          Roadmoor::UIScalableTextLayoutGroup* layoutGroup, bool forceLTR) {
  if (!textMesh) return;
  if (fontChangeProvider) textMesh->font = fontChangeProvider->GetCurrentFontAsset(*textMesh);
  // The direction follows the current language, not the characters in the text; forceLTR is the
  // way to show left-to-right text under a right-to-left language.
  if (forceLTR || !LocalizationPackage::IsRTL(LocalizationPackage::CurrentLanguageCode())) {
    textMesh->isRightToLeftText = false;
    // Undoes the Right alignment that the other branch may have set under an earlier language.
    if (fontChangeProvider) textMesh->alignment = fontChangeProvider->GetOriginalAligment(*textMesh);
    textMesh->SetText(std::string(text));
  } else {
    textMesh->isRightToLeftText = true;
    const auto a = textMesh->alignment;
    // These centred alignments read the same in both directions and are kept; others, such as
    // Left, become Right.
    if (a != TextAlignmentOptions::Top && a != TextAlignmentOptions::Center &&
        a != TextAlignmentOptions::Bottom)
      textMesh->alignment = TextAlignmentOptions::Right;
    textMesh->SetText(RightToLeftLayoutText(text));
  }
  // Comes last because the group has to lay out the new text, not the old.
  if (layoutGroup) layoutGroup->UpdateLayout();
}

void LocalizationService::SetTextMeshTextByKey(std::string_view key, TextMesh* textMesh,
                                               Roadmoor::UIScalableTextLayoutGroup* layoutGroup) {
  SetTextMeshText(TranslationUtils::Translate(key, true, 0, false), textMesh, layoutGroup, false);
}

void LocalizationService::SetTextMeshTextByLocalize(engine::loc::Localize* localize, TextMesh* textMesh,
                                                    Roadmoor::UIScalableTextLayoutGroup* /*layoutGroup*/) {
  // Either argument may be null: the missing component is looked up on the one given, and nothing
  // happens if that fails.
  if (!localize && textMesh) localize = textMesh->GetComponent<engine::loc::Localize>();
  if (!textMesh && localize) textMesh = localize->GetComponent<TextMesh>();
  if (!localize || !textMesh) return;
  // Switched off because this method now writes the translated term itself, and two writers would
  // compete for the same mesh.
  localize->SetEnabled(false);
  SetTextMeshText(TranslationUtils::Translate(localize->term, true, 0, false), textMesh, nullptr, false);
}

// calendarFound reports which path was taken: true for text in the current culture, false for the
// fixed form, such as "2024-03-05 17:04:09".
std::string LocalizationService::LocalizeDateTime(engine::loc::DateTime dateTime, bool& calendarFound,
                                                  std::string_view format) const {
  if (auto text = CultureInfo::CurrentCulture().FormatDate(dateTime, format)) {
    calendarFound = true;
    return *text;
  }
  calendarFound = false;
  // On the 24-hour clock: without a day-half marker, 12-hour hours would be ambiguous.
  return CultureInfo::InvariantCulture().FormatDate(dateTime, "yyyy-MM-dd HH:mm:ss").value_or(std::string());
}

std::string LocalizationService::LocalizeDateTime(engine::loc::DateTime dateTime,
                                                  std::string_view format) const {
  bool calendarFound = false;
  return LocalizeDateTime(dateTime, calendarFound, format);
}

void LocalizationService::SetTextMeshTextByDate(engine::loc::DateTime dateTime, TextMesh* textMesh,
                                                Roadmoor::UIScalableTextLayoutGroup* layoutGroup,
                                                std::string_view format) {
  bool calendarFound = false;
  const std::string text = LocalizeDateTime(dateTime, calendarFound, format);
  // The fixed fallback date is plain digits in year-to-second order, so it is forced left to
  // right; a culture's own date follows the language's direction.
  SetTextMeshText(text, textMesh, layoutGroup, !calendarFound);
}

// Codes are compared exactly: with "zh-CN" in the list, "zh" alone is not found.
bool LocalizationService::IsIncorrectlyReversedLanguage(std::string_view languageCode) const {
  return std::find(incorrectlyReversedLanguages.begin(), incorrectlyReversedLanguages.end(), languageCode) !=
         incorrectlyReversedLanguages.end();
}

float LocalizationService::CurrentTextMeshScale() const {
  return fontChangeProvider ? fontChangeProvider->CurrentTextMeshScale() : 1.0f;
}

bool LocalizationService::HasFontLoaded() const {
  return fontChangeProvider && fontChangeProvider->HasFontLoaded();
}

// Without an argument the package's current language is used. A culture that cannot be found is
// logged, and the previous one stays in force.
void LocalizationService::UpdateCurrentCulture(std::optional<std::string_view> targetLanguage) {
  const std::string target(targetLanguage.value_or(LocalizationPackage::CurrentLanguageCode()));
  // Stands in when no asset is set: its table is empty and its default is "en-US", so every
  // language then gets that culture.
  const Roadmoor::CultureCodeProvider defaults;
  const std::string code =
      (cultureCodeProvider ? *cultureCodeProvider : defaults).FindCultureByLanguageCode(target);
  if (auto culture = CultureInfo::Find(code)) {
    CultureInfo::SetCurrentCulture(std::move(*culture));
  } else {
    Dbg::LogError("Culture code <i>'" + code + "'</i> not found");
  }
}

void LocalizationService::UpdateCurrentTextMeshFont() {
  const std::string code = LocalizationPackage::CurrentLanguageCode();
  if (fontChangeProvider) {
    // The localize event may come without a change of language; returning here avoids reloading
    // the font and applying the font sizes again.
    if (fontChangeProvider->IsCurrentLanguage(code)) return;
    fontChangeProvider->UpdateCurrentFont(code);
  }
  // Runs after the font update so that the sizes are applied with the new font in place. Without a
  // provider it runs on every call.
  UpdateFontSizeSettingsAfterLanguageChange();
}

void LocalizationService::UpdateFontSizeSettingsAfterLanguageChange() {
  ServiceLocator* locator = Locator();
  auto* settings = locator ? locator->GetService<Persistence::SettingsService>() : nullptr;
  if (!settings || !settings->Settings()) return;
  auto& record = *settings->Settings();
  // Applies the index already stored again, so the player's chosen size is kept across the
  // language change.
  record.ApplyFontSizeSettings(record.GetDeviceScreenSettings().fontScaleIdx);
}

// Swaps in three passes with U+FFFD as a placeholder; replacing directly would merge both
// characters into one. For '(' and ')', "(x)" first has its '(' parked, then ')' becomes '(', then
// the parked one becomes ')', giving ")x(".
std::string LocalizationService::SwapUnicodeChars(std::string_view text, char32_t a, char32_t b) {
  std::u32string characters = engine::text::ToUtf32(text);
  for (char32_t& c : characters)
    if (c == a) c = U'\uFFFD';
  for (char32_t& c : characters)
    if (c == b) c = a;
  for (char32_t& c : characters)
    if (c == U'\uFFFD') c = b;
  return engine::text::ToUtf8(characters);
}

void LocalizationService::Describe(engine::TypeBuilder<LocalizationService>& t) {
  // The prefixes end in their own separator, '/' or '.'; GetLocaKeyString joins prefix and key
  // with nothing between them, so a changed prefix must keep it.
  t.Field("interactableKeyPrefix", &LocalizationService::interactableKeyPrefix, std::string("Interactables/"))
      .Field("videoQualityKeyPrefix", &LocalizationService::videoQualityKeyPrefix,
             std::string("Settings.Graphics."))
      .Field("videoRenderResolutionKeyPrefix", &LocalizationService::videoRenderResolutionKeyPrefix,
             std::string("Settings.RenderResolution."))
      .Field("languageNameKeyPrefix", &LocalizationService::languageNameKeyPrefix,
             std::string("Settings.Language."))
      .Field("displayNameKey", &LocalizationService::displayNameKey,
             std::string("Settings.Video.DisplayName"))
      .Field("fontChangeProvider", &LocalizationService::fontChangeProvider)
      .Field("cultureCodeProvider", &LocalizationService::cultureCodeProvider)
      .Field("incorrectlyReversedLanguages", &LocalizationService::incorrectlyReversedLanguages,
             std::vector<std::string>{"ja", "ko", "zh-CN", "zh-TW"})
      .Field("forceEnglish", &LocalizationService::forceEnglish, false);
}

}  // namespace Tarnwick::Services
