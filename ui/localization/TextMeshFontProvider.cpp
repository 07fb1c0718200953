/*
 * Hands text components the font of the current language and can put back what they had before. A
 * component's own font and alignment are remembered when it first asks for a font, and the unload
 * writes them back before the language's font goes. A language change runs through
 * UpdateCurrentFont: unload, look up the entry, load, then note the code. Remembered entries are
 * keyed by address but also hold a reference, and an entry counts only while that reference still
 * leads to the component.
 */
#include "ui/localization/TextMeshFontProvider.h"

#include "engine/data/Resources.h"
#include "framework/logging/Dbg.h"

namespace Tarnwick::Services {

using engine::text::FontAsset;
using engine::text::TextMesh;

TextMeshFontProvider::Remembered* TextMeshFontProvider::Find(const TextMesh& textMesh) {
  const auto found = _textMeshFontRestoreCache.find(&textMesh);
  if (found == _textMeshFontRestoreCache.end()) return nullptr;
  if (found->second.textMesh.Get() == &textMesh) return &found->second;
  _textMeshFontRestoreCache.erase(found);  // a new component where a destroyed one was
  return nullptr;
}

std::shared_ptr<FontAsset> TextMeshFontProvider::GetCurrentFontAsset(TextMesh& textMesh) {
  UpdateCache(textMesh);
  // UpdateCache has just made sure of an entry, so the result of Find needs no null check. The
  // original font is used when the language has an empty path or its load failed.
  return _currentTextMeshFont ? _currentTextMeshFont : Find(textMesh)->cache.originalFont;
}

void TextMeshFontProvider::UpdateCache(TextMesh& textMesh) {
  // An existing entry must stay as it is: by now the component may carry the language's font and
  // alignment, and storing those would lose the originals.
  if (Find(textMesh)) return;
  _textMeshFontRestoreCache[&textMesh] = {engine::Ref<TextMesh>(&textMesh),
                                          {textMesh.font, textMesh.alignment}};
}

engine::text::TextAlignmentOptions TextMeshFontProvider::GetOriginalAligment(const TextMesh& textMesh) const {
  const auto found = _textMeshFontRestoreCache.find(&textMesh);
  // Find would erase a stale entry, which a const method cannot do, so such an entry is only
  // passed over here.
  if (found == _textMeshFontRestoreCache.end() || found->second.textMesh.Get() != &textMesh)
    return textMesh.alignment;
  return found->second.cache.originalAlignment;
}

void TextMeshFontProvider::UpdateCurrentFont(std::string_view languageCode) {
  // The unload has to come first, since it resets the current font and scale; after the load it
  // would throw away the font just fetched.
  UnloadCurrentFontAsset();
  LoadFontAssetAsCurrent(FindFontByLanguageCode(languageCode));
  _currentTextMeshLanguageCode = std::string(languageCode);
}

void TextMeshFontProvider::UnloadCurrentFontAsset() {
  if (!_currentTextMeshFont) return;
  for (auto it = _textMeshFontRestoreCache.begin(); it != _textMeshFontRestoreCache.end();) {
    if (TextMesh* text = it->second.textMesh.Get()) {
      text->font = it->second.cache.originalFont;
      text->alignment = it->second.cache.originalAlignment;
      ++it;
    } else {
      it = _textMeshFontRestoreCache.erase(it);
    }
  }
  // The local pointer keeps the asset alive for the Unload call while the member is already empty.
  const std::shared_ptr<FontAsset> font = std::move(_currentTextMeshFont);
  _currentTextMeshFont.reset();
  engine::Resources::Unload(*font);
  _currentTextMeshScale = 1.0f;
  hasFontLoaded = false;
}

LanguageFont TextMeshFontProvider::FindFontByLanguageCode(std::string_view languageCode) const {
  LanguageFont result{{}, _defaultTextMeshFontPath, 1.0f};
  for (const auto& entry : _languageSpecificFonts)
    if (entry.languageCode == languageCode) result = entry;
  return result;
}

void TextMeshFontProvider::SetCurrentFont(std::shared_ptr<FontAsset> font, const LanguageFont& entry,
                                          bool async) {
  if (font) {
    _currentTextMeshFont = std::move(font);
    _currentTextMeshScale = entry.scale;
  } else {
    Dbg::LogError(std::string(async ? "[LocalizationService] Failed to async load new Text font: <i>'"
                                    : "[LocalizationService] Failed to load new Text font: <i>'") +
                  entry.resourcePath + "'</i>");
  }
  hasFontLoaded = true;
}

void TextMeshFontProvider::LoadFontAssetAsCurrent(const LanguageFont& font) {
  if (font.resourcePath.empty()) return;
  SetCurrentFont(engine::Resources::Load<FontAsset>(font.resourcePath), font, false);
}

void TextMeshFontProvider::LoadFontAssetAsync(const LanguageFont& font) {
  if (font.resourcePath.empty()) return;
  // The callback holds a reference instead of a bare this, so a provider destroyed before the load
  // ends is left alone; the entry is copied because the caller's may be gone by then.
  engine::Resources::LoadAsync<FontAsset>(font.resourcePath, [self = engine::Ref<TextMeshFontProvider>(this),
                                                              font](std::shared_ptr<FontAsset> loaded) {
    if (TextMeshFontProvider* provider = self.Get()) provider->SetCurrentFont(std::move(loaded), font, true);
  });
}

}  // namespace Tarnwick::Services
