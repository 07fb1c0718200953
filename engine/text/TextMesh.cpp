#include "engine/text/TextMesh.h"

#include "engine/ui/TextMetrics.h"

namespace engine::text {

float TextMesh::preferredWidth() const { return TextMetrics::PreferredSize(text_, fontSize).x; }
float TextMesh::preferredHeight() const { return TextMetrics::PreferredSize(text_, fontSize).y; }

void TextMesh::Describe(TypeBuilder<TextMesh>& t) {
  t.Field("text", &TextMesh::text_)
      .Field("font", &TextMesh::font)
      .Field("alignment", &TextMesh::alignment, TextAlignmentOptions::TopLeft)
      .Field("isRightToLeftText", &TextMesh::isRightToLeftText, false)
      .Field("fontSize", &TextMesh::fontSize, 36.0f)
      .Field("lineSpacing", &TextMesh::lineSpacing, 0.0f)
      .Field("color", &TextMesh::color, Color{1, 1, 1, 1});
}

}  // namespace engine::text
