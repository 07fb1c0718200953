/*
 * Measures a label at its font size and lists the fields content can set.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextMetrics.h"

namespace engine {

float Text::preferredWidth() const {
  return TextMetrics::PreferredSize(text_, static_cast<float>(fontSize)).x;
}
float Text::preferredHeight() const {
  return TextMetrics::PreferredSize(text_, static_cast<float>(fontSize)).y;
}

void Text::Describe(TypeBuilder<Text>& t) {
  // color is inherited, so the cast turns the base's member pointer into one of Text. Defaults
  // repeat the class's initial values; change both together.
  t.Field("text", &Text::text_)
      .Field("fontSize", &Text::fontSize, 14)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit, false)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize, 10)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize, 40)
      .Field("color", static_cast<Color Text::*>(&Text::color), Color(0.196f, 0.196f, 0.196f, 1.0f));
}

}  // namespace engine
