#include "engine/text/TextMesh.h"

namespace engine::text {

void TextMesh::Describe(TypeBuilder<TextMesh>& t) {
  t.Field("text", &TextMesh::text_)
      .Field("font", &TextMesh::font)
      .Field("alignment", &TextMesh::alignment, TextAlignmentOptions::TopLeft)
      .Field("isRightToLeftText", &TextMesh::isRightToLeftText, false)
      .Field("fontSize", &TextMesh::fontSize, 36.0f);
}

}  // namespace engine::text
