/*
 * Caches the translation of one subtitle key and fetches it again when the cache is empty or the
 * key has changed.
 */
#include "presentation/cutscene/SubtitleBehaviour.h"

#include "ui/localization/TranslationUtils.h"

namespace Roadmoor {

const std::string& SubtitleBehaviour::text() {
  if (_text.empty() || SubtitleKey != _key) GetText();
  return _text;
}

void SubtitleBehaviour::GetText() {
  using Cindervale::TranslationUtils;
  if (!TranslationUtils::HasTranslate(SubtitleKey, false)) {
    _text = NO_TRANSLATION;
    // _key keeps its old value, so a new key without a translation is looked up again at each
    // text() call.
    return;
  }
  _key = SubtitleKey;
  _text = TranslationUtils::Translate(SubtitleKey, false);
}

}  // namespace Roadmoor
