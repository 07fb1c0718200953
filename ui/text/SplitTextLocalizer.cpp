/*
 * Translates one key, flattens the result to a single line and splits it at the separator over two
 * labels. OnEnable does this at once and subscribes Localize to the language settings, so each
 * later language change translates afresh until OnDisable removes the listener.
 */
#include "ui/text/SplitTextLocalizer.h"

#include "engine/core/Log.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "ui/localization/LocalizationService.h"

using Tarnwick::Services::LocalizationService;
using Tarnwick::Services::ServiceLocator;

namespace {

std::string Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\r\f\v";
  const auto begin = text.find_first_not_of(blanks);
  // Text of blanks alone has to leave here, as substr would throw for a start of npos.
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(blanks) - begin + 1));
}

// Every line break ("\r\n", "\n" or "\r") as one blank.
std::string OnOneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips the first half of a "\r\n" pair, so that it yields one blank and not two.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    line += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
  }
  return line;
}

// The byte after the character (one UTF-8 sequence) starting at `at`.
std::size_t AfterCharacter(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  // Steps over the first byte, then over continuation bytes (bit pattern 10xxxxxx), so the cut
  // doesn't land inside a multi-byte character: a two-byte "é" at 0 gives 2.
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

}  // namespace

void SplitTextLocalizer::OnEnable() {
  if (!ServiceLocator::IsInstantiated()) return;
  ServiceLocator* locator = ServiceLocator::Instance();
  locaService = locator->GetService<LocalizationService>();
  if (locaService) Localize();
  if (auto* settings = locator->GetService<Tarnwick::Persistence::SettingsService>()) {
    // Kept so that OnDisable unsubscribes from the very object subscribed to here.
    settings_ = settings->Settings();
    if (settings_) settings_->OnApplyLanguageSettings.AddListener({this, &SplitTextLocalizer::Localize});
  }
}

void SplitTextLocalizer::OnDisable() {
  if (settings_) settings_->OnApplyLanguageSettings.RemoveListener({this, &SplitTextLocalizer::Localize});
  settings_ = nullptr;
}

void SplitTextLocalizer::Localize() {
  if (!locaService) return;
  const std::string text = OnOneLine(locaService->Translate(locaKey));
  const auto at = text.find(separator);
  // The second label is required only when the separator occurs, so a single label is enough for a
  // text without it.
  if (!first || (at != std::string::npos && !second)) {
    engine::Log::Error("[Loca] [SplitTextLocalizer] A label for <i>'" + locaKey + "'</i> is missing on " +
                           engine::Component::Describe() + ": nothing is shown",
                       this);
    return;
  }
  if (at == std::string::npos) {
    first->SetText(text);
    return;
  }
  first->SetText(Trimmed(std::string_view(text).substr(0, at)));
  // The character right after the separator is dropped as well. "Hold {0}: sprint" has the
  // separator at 5, the colon at 8 is passed over, and the labels get "Hold" and "sprint". When
  // the text ends with the separator, the start equals the text's size and the second label
  // becomes empty.
  second->SetText(Trimmed(std::string_view(text).substr(AfterCharacter(text, at + separator.size()))));
}

void SplitTextLocalizer::Describe(engine::TypeBuilder<SplitTextLocalizer>& t) {
  t.Field("first", &SplitTextLocalizer::first)
      .Field("second", &SplitTextLocalizer::second)
      .Field("locaKey", &SplitTextLocalizer::locaKey)
      .Field("separator", &SplitTextLocalizer::separator, std::string("{0}"));
}
