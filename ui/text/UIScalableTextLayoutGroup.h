#pragma once
// UIScalableTextLayoutGroup: a group of texts (plain labels, then rich texts) whose sizes
// follow the player's font size setting and the current language's font factor, either all
// from one base size (applyUniformFontSize) or each from its own base size, taken once at
// its first enabling: the texts of the active nodes below it. UpdateLayout can then
// size each text's rect to its preferred size and each text's parent (its padding element) around it. It runs
// after the localisation service sets one of its texts, in both layout passes of the canvas system, and after
// every resize. It follows the settings record's font settings while enabled. A pass allocates nothing once
// its lists have grown.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/Text.h"
#include "ui/layout/RectTransformBehaviour.h"

namespace Tarnwick::Persistence {
class SettingsData;
}
namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class UIScalableTextLayoutGroup : public RectTransformBehaviour, public engine::ILayoutController {
 public:
  // One text of the group: a plain label or a rich text.
  struct TextComponent {
    engine::text::TextMesh* textMesh = nullptr;
    engine::Text* text = nullptr;

    [[nodiscard]] bool HasText() const { return text != nullptr; }
    [[nodiscard]] bool HasTextMesh() const { return textMesh != nullptr; }
    // The label's size, or the rich text's truncated, or 0.
    [[nodiscard]] int FontSize() const;
    void SetFontSize(int size);
    [[nodiscard]] engine::Component* component() const;
    [[nodiscard]] float preferredWidth() const;
    [[nodiscard]] float preferredHeight() const;
  };

  void UpdateLayout();
  void OnFontScaleChanged(float newScale);
  // (language factor x size) truncated; the factor is 1 without the localisation service.
  [[nodiscard]] int GetLocaScaledFontSize(float size) const;

  void SetLayoutHorizontal() override { UpdateLayout(); }
  void SetLayoutVertical() override { UpdateLayout(); }

  bool recalcTextRectSize = false;
  bool recalcPaddingRectSize = false;
  bool makeAllUniformWidth = true;
  bool useMaxWidth = false;
  bool useMaxWidthFromRect = true;
  float maxTextWidth = 800.0f;
  float padding = 20.0f;
  std::vector<engine::Ref<engine::Text>> textComponentsOverride;
  std::vector<engine::Ref<engine::text::TextMesh>> textMeshComponentsOverride;
  std::vector<float> originalTextSizes;
  bool applyUniformFontSize = true;
  int uniformFontSize = 20;

  static void Describe(engine::TypeBuilder<UIScalableTextLayoutGroup>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The group's texts, anew (into texts_).
  void CollectTexts();
  void ApplyFontScale(float factor);
  [[nodiscard]] float CappedPreferredWidth(const TextComponent& text) const;

  engine::Ref<Tarnwick::Services::LocalizationService> _localizationService;
  std::shared_ptr<Tarnwick::Persistence::SettingsData> subscribed_;
  // Kept between passes for their capacity.
  std::vector<TextComponent> texts_;
  std::vector<engine::Text*> labels_;
  std::vector<engine::text::TextMesh*> meshes_;
};

}  // namespace Roadmoor
