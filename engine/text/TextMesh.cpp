/*
 * Supplies the text as a reader would see it, its preferred size and its reflected fields. Both
 * sizes are measured from the stored text on each call, whatever the reading direction.
 */
#include "engine/text/TextMesh.h"

#include "engine/ui/TextMetrics.h"

namespace engine::text {

void TextMesh::AppendShownText(std::string& line) const {
  if (!isRightToLeftText) {
    line += text_;
    return;
  }
  // Code point by code point from the end; a continuation byte belongs to the lead before it.
  std::size_t end = text_.size();
  while (end > 0) {
    std::size_t begin = end - 1;
    while (begin > 0 && (static_cast<unsigned char>(text_[begin]) & 0xC0) == 0x80) --begin;
    // Bytes inside a character keep their order, so "aé" is appended as "éa" with é's two bytes
    // intact.
    line.append(text_, begin, end - begin);
    end = begin;
  }
}

float TextMesh::preferredWidth() const { return TextMetrics::PreferredSize(text_, fontSize).x; }
float TextMesh::preferredHeight() const { return TextMetrics::PreferredSize(text_, fontSize).y; }

void TextMesh::Describe(TypeBuilder<TextMesh>& t) {
  // Fields bind to the members directly, bypassing SetText and its change mark. The defaults
  // repeat the member initialisers and must stay equal to them.
  t.Field("text", &TextMesh::text_)
      .Field("font", &TextMesh::font)
      .Field("alignment", &TextMesh::alignment, TextAlignmentOptions::TopLeft)
      .Field("isRightToLeftText", &TextMesh::isRightToLeftText, false)
      .Field("fontSize", &TextMesh::fontSize, 36.0f)
      .Field("lineSpacing", &TextMesh::lineSpacing, 0.0f)
      .Field("color", &TextMesh::color, Color{1, 1, 1, 1});
}

}  // namespace engine::text
