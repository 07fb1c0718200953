#pragma once
// TextMetrics: the fixed metric by which headless texts are measured, the same for every
// font: each character (code point) is half the font size wide, each line (split at '\n')
// one font size high. An empty text is one empty line. Rich-text tags count as characters.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class TextMetrics {
 public:
  // Width of the longest line, height of all lines.
  [[nodiscard]] static Vector2 PreferredSize(std::string_view text, float fontSize);
};

}  // namespace engine
