#pragma once
// TextMesh: the rich text component of the renderer: its text (rich-text tags included),
// font asset, alignment, right-to-left flag and float size. With isRightToLeftText the
// renderer lays the characters out from the right edge, so a right-to-left text is stored
// with its first character drawn rightmost. Cannot draw: headless nothing is rendered.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/text/FontAsset.h"
#include "engine/text/TextAlignment.h"

namespace engine::text {

class TextMesh : public Component {
 public:
  [[nodiscard]] const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  std::shared_ptr<FontAsset> font;
  TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
  bool isRightToLeftText = false;
  float fontSize = 36.0f;

  static void Describe(TypeBuilder<TextMesh>& t);

 private:
  std::string text_;
};

}  // namespace engine::text
