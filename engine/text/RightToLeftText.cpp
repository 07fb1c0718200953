/*
 * Turns text into display order one line at a time. Fix decodes to code points, splits at
 * newlines, wraps if asked, hands each piece to ShapeLine and encodes the joined result. Wrapping
 * comes before reordering, so the first words of a long line land in its first piece. ShapeLine
 * works by logical position until the reorder; from there a map leads from each display place back
 * to its source.
 */
#include "engine/text/RightToLeftText.h"

#include <fribidi.h>

#include <vector>

#include "engine/text/Utf32.h"

namespace engine::text {

namespace {

// Marks the characters of every "<...>" that holds no other '<'.
std::vector<bool> TagMask(std::u32string_view line) {
  std::vector<bool> inTag(line.size(), false);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != U'<') continue;
    // The scan stops at a second '<', so in "a<<b>" the first '<' stays plain text and only "<b>"
    // is marked.
    std::size_t j = i + 1;
    while (j < line.size() && line[j] != U'>' && line[j] != U'<') ++j;
    if (j < line.size() && line[j] == U'>') {
      for (std::size_t k = i; k <= j; ++k) inTag[k] = true;
      i = j;
    }
  }
  return inTag;
}

std::u32string ShapeLine(std::u32string line, bool fixTextTags, bool preserveNumbers, bool farsi) {
  // Digits change before classification, so the types below are those of the new digits. '3'
  // becomes U+0663, or U+06F3 with farsi.
  if (!preserveNumbers) {
    const char32_t zero = farsi ? U'\u06F0' : U'\u0660';
    for (char32_t& c : line)
      if (c >= U'0' && c <= U'9') c = zero + (c - U'0');
  }
  const auto n = static_cast<FriBidiStrIndex>(line.size());
  if (n == 0) return line;
  auto* logical = reinterpret_cast<FriBidiChar*>(line.data());
  const std::vector<bool> inTag = fixTextTags ? TagMask(line) : std::vector<bool>(line.size(), false);

  std::vector<FriBidiCharType> types(line.size());
  fribidi_get_bidi_types(logical, n, types.data());
  std::vector<FriBidiBracketType> brackets(line.size());
  fribidi_get_bracket_types(logical, n, types.data(), brackets.data());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A tag is one neutral run: it takes the direction around it and is never mirrored.
    if (inTag[i]) types[i] = FRIBIDI_TYPE_ON, brackets[i] = FRIBIDI_NO_BRACKET;
  }
  // The base is fixed rather than detected, so a line of Latin words alone still gets a
  // right-to-left base.
  FriBidiParType base = FRIBIDI_PAR_RTL;
  std::vector<FriBidiLevel> levels(line.size());
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()))
    return line;

  std::vector<FriBidiArabicProp> joining(line.size());
  fribidi_get_joining_types(logical, n, joining.data());
  fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
  // Shaping edits a copy of the same length; line keeps the logical text for the comparison and
  // the tag repair below.
  std::u32string visual = line;
  auto* shaped = reinterpret_cast<FriBidiChar*>(visual.data());
  fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAGS_ARABIC, levels.data(), n, joining.data(),
                shaped);
  // A ligature leaves U+FEFF in place of its second letter; that place is dropped below.
  std::vector<bool> dropped(line.size(), false);
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Shaping can mirror '<' and '>', so tag characters are put back. A U+FEFF that was already in
    // the input is not marked as dropped.
    if (inTag[i]) visual[i] = line[i];
    dropped[i] = visual[i] == U'\uFEFF' && line[i] != U'\uFEFF';
  }

  std::vector<FriBidiStrIndex> map(line.size());
  // The map starts as identity and is permuted along with the text, so afterwards map[v] is the
  // logical index of the character shown at v.
  for (FriBidiStrIndex i = 0; i < n; ++i) map[static_cast<std::size_t>(i)] = i;
  if (!fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, types.data(), n, 0, base, levels.data(), shaped,
                            map.data()))
    return line;

  if (fixTextTags) {
    // A reversed tag is written back in reading order over the places it took.
    std::size_t start = 0;
    while (start < line.size()) {
      if (!inTag[start]) {
        ++start;
        continue;
      }
      // The run also ends at a new '<', so adjacent tags such as "<b><i>" are repaired one by one.
      std::size_t end = start;
      while (end < line.size() && inTag[end] && (end == start || line[end] != U'<')) ++end;
      std::size_t next = start;
      // Going through display places from left to right and filling those that came from this tag
      // turns ">b<" back into "<b>".
      for (std::size_t v = 0; v < line.size(); ++v) {
        const auto from = static_cast<std::size_t>(map[v]);
        if (from >= start && from < end) visual[v] = line[next++];
      }
      start = end;
    }
  }
  std::u32string shown;
  shown.reserve(visual.size());
  for (std::size_t v = 0; v < visual.size(); ++v)
    if (!dropped[static_cast<std::size_t>(map[v])]) shown += visual[v];
  return shown;
}

// Breaks one line at blanks into pieces of at most maxLength characters.
std::vector<std::u32string> Wrap(const std::u32string& line, std::size_t maxLength) {
  // maxLength must be above 0, as Fix ensures, or the cutting loop would never end. With 5, "ab
  // cdefghi" gives "ab", "cdefg" and "hi".
  std::vector<std::u32string> pieces;
  std::u32string current;
  std::size_t i = 0;
  while (i < line.size()) {
    std::size_t end = line.find(U' ', i);
    if (end == std::u32string::npos) end = line.size();
    std::u32string word = line.substr(i, end - i);
    i = end + 1;
    while (word.size() > maxLength) {
      if (!current.empty()) pieces.push_back(std::move(current)), current.clear();
      pieces.push_back(word.substr(0, maxLength));
      word.erase(0, maxLength);
    }
    if (!current.empty() && current.size() + 1 + word.size() > maxLength) {
      pieces.push_back(std::move(current));
      current.clear();
    }
    if (!current.empty()) current += U' ';
    current += word;
  }
  // An empty line still yields one empty piece.
  if (!current.empty() || pieces.empty()) pieces.push_back(std::move(current));
  return pieces;
}

}  // namespace

std::string RightToLeftText::Fix(std::string_view text, bool fixTextTags, bool preserveNumbers, bool farsi,
                                 int maxLineLength) {
  const std::u32string all = ToUtf32(text);
  std::u32string out;
  out.reserve(all.size());
  std::size_t start = 0;
  while (true) {
    // With no newline left, find gives npos and min turns it into the text's end. A trailing
    // newline leads to one more, empty line, so it is kept.
    const std::size_t end = std::min(all.find(U'\n', start), all.size());
    const std::u32string line = all.substr(start, end - start);
    if (maxLineLength > 0) {
      const auto pieces = Wrap(line, static_cast<std::size_t>(maxLineLength));
      for (std::size_t p = 0; p < pieces.size(); ++p) {
        if (p > 0) out += U'\n';
        out += ShapeLine(pieces[p], fixTextTags, preserveNumbers, farsi);
      }
    } else {
      out += ShapeLine(line, fixTextTags, preserveNumbers, farsi);
    }
    if (end == all.size()) break;
    out += U'\n';
    start = end + 1;
  }
  return ToUtf8(out);
}

}  // namespace engine::text
