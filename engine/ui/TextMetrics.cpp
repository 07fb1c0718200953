/*
 * Measures a text in one pass over its bytes.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine {

Vector2 TextMetrics::PreferredSize(std::string_view text, float fontSize) {
  int lines = 1, longest = 0, current = 0;
  for (const char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // not a UTF-8 continuation byte
      longest = std::max(longest, ++current);
    }
  }
  // "ab\ncde" at size 10 has two lines, the longest of 3 characters: 15 wide, 20 high.
  return {0.5f * fontSize * static_cast<float>(longest), fontSize * static_cast<float>(lines)};
}

}  // namespace engine
