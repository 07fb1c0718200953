#pragma once
// TextMeshFontProvider: the font of each language (asset menu
// "RoadmoorGame/TextMeshFontProvider") and the font state of the localisation service: the
// current language's loaded font and size factor, and per text component the font and
// alignment it had before the service first set it. Texts of destroyed components are
// forgotten as they are met; the service empties the map whenever a scene-set load begins.
// Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"
#include "engine/text/FontAsset.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextMesh.h"

namespace Tarnwick::Services {

struct LanguageFont {
  std::string languageCode;
  std::string resourcePath;  // below the resource folders; empty: each text keeps its own font
  float scale = 1.0f;
};

struct TextMeshFontRestoreCache {
  std::shared_ptr<engine::text::FontAsset> originalFont;
  engine::text::TextAlignmentOptions originalAlignment = engine::text::TextAlignmentOptions::TopLeft;
};

class TextMeshFontProvider : public engine::ConfigAsset {
 public:
  [[nodiscard]] float CurrentTextMeshScale() const { return _currentTextMeshScale; }
  // A font load for the current language has completed, also when it failed.
  [[nodiscard]] bool HasFontLoaded() const { return hasFontLoaded; }
  [[nodiscard]] bool IsCurrentLanguage(std::string_view languageCode) const {
    return _currentTextMeshLanguageCode && *_currentTextMeshLanguageCode == languageCode;
  }

  // Remembers the component first, then gives the current font, or without one the
  // component's remembered font.
  std::shared_ptr<engine::text::FontAsset> GetCurrentFontAsset(engine::text::TextMesh& textMesh);
  // Remembers the component's font and alignment when it is not remembered yet.
  void UpdateCache(engine::text::TextMesh& textMesh);
  // The remembered alignment; the component's own for one not remembered.
  [[nodiscard]] engine::text::TextAlignmentOptions GetOriginalAligment(
      const engine::text::TextMesh& textMesh) const;

  // Unloads the current font, loads the one of that language at once and makes the code current.
  void UpdateCurrentFont(std::string_view languageCode);
  // With a font loaded: every remembered text gets its font and alignment back, the font is
  // unloaded, the scale is 1 and no font counts as loaded.
  void UnloadCurrentFontAsset();
  // The last entry of that code, else the default path with scale 1.
  [[nodiscard]] LanguageFont FindFontByLanguageCode(std::string_view languageCode) const;
  void LoadFontAssetAsCurrent(const LanguageFont& font);
  // The same, completed in a later frame.
  void LoadFontAssetAsync(const LanguageFont& font);
  void ClearTextMeshFontRestoreCache() { _textMeshFontRestoreCache.clear(); }

  std::string _defaultTextMeshFontPath;
  std::vector<LanguageFont> _languageSpecificFonts;

  static void Describe(engine::TypeBuilder<TextMeshFontProvider>& t) {
    t.Field("_defaultTextMeshFontPath", &TextMeshFontProvider::_defaultTextMeshFontPath)
        .Field("_languageSpecificFonts", &TextMeshFontProvider::_languageSpecificFonts);
  }

 private:
  struct Remembered {
    engine::Ref<engine::text::TextMesh> textMesh;
    TextMeshFontRestoreCache cache;
  };
  // The entry of a live component; an entry left by a destroyed one is dropped.
  Remembered* Find(const engine::text::TextMesh& textMesh);
  void SetCurrentFont(std::shared_ptr<engine::text::FontAsset> font, const LanguageFont& entry, bool async);

  std::map<const engine::text::TextMesh*, Remembered> _textMeshFontRestoreCache;
  std::shared_ptr<engine::text::FontAsset> _currentTextMeshFont;
  std::optional<std::string> _currentTextMeshLanguageCode;
  float _currentTextMeshScale = 1.0f;
  bool hasFontLoaded = false;
};

}  // namespace Tarnwick::Services
