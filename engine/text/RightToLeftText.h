#pragma once
// RightToLeftText: the renderer's right-to-left shaper. Fix gives a text of a right-to-left
// language in display order for a left-to-right layout: each line is reordered by the
// bidirectional algorithm with a right-to-left base (runs of left-to-right words and
// numbers keep their own order), mirrored characters such as brackets are swapped, and
// Arabic letters are joined into their presentation forms.
//   fixTextTags      a rich-text tag ("<b>", "</color>") stays whole and readable where it
//                    stands in the display order
//   preserveNumbers  0-9 stay; otherwise they become Arabic-Indic digits (with farsi, the
//                    Persian forms)
//   maxLineLength    above 0, each line is first wrapped at blanks to at most that many
//                    characters (a longer word is cut), and the lines keep their order
// Works on code points, so a character outside the basic plane stays whole.
#include <string>
#include <string_view>

namespace engine::text {

class RightToLeftText {
 public:
  [[nodiscard]] static std::string Fix(std::string_view text, bool fixTextTags, bool preserveNumbers,
                                       bool farsi, int maxLineLength = 0);
};

}  // namespace engine::text
