#pragma once
// TextMesh: the rich text component of the renderer: its text (rich-text tags included),
// font asset, alignment, right-to-left flag and float size. With isRightToLeftText the
// renderer lays the characters out from the right edge, so a right-to-left text is stored
// with its first character drawn rightmost. Its preferred size follows the canvas system's
// TextMetrics at fontSize. Cannot draw: headless nothing is rendered.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/text/FontAsset.h"
#include "engine/text/TextAlignment.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ShownText.h"
#include "engine/ui/UIChanges.h"

namespace engine::text {

class TextMesh : public Component, public ILayoutElement, public IShownText {
 public:
  [[nodiscard]] const std::string& text() const { return text_; }
  void SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    UIChanges::Mark();
  }
  // A right-to-left text reads from its last character on the left to its first on the right.
  void AppendShownText(std::string& line) const override;

  std::shared_ptr<FontAsset> font;
  TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
  bool isRightToLeftText = false;
  float fontSize = 36.0f;
  // Extra space between lines, in the renderer's units; kept, never laid out headless.
  float lineSpacing = 0.0f;
  Color color{1, 1, 1, 1};

  [[nodiscard]] float preferredWidth() const override;
  [[nodiscard]] float preferredHeight() const override;

  static void Describe(TypeBuilder<TextMesh>& t);

 protected:
  void OnEnable() override { UIChanges::Mark(); }
  void OnDisable() override { UIChanges::Mark(); }

 private:
  std::string text_;
};

}  // namespace engine::text
