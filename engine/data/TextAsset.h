#pragma once
// TextAsset: any file of the resource folders read whole: its bytes as they are, and its text
// as UTF-8 (a UTF-8 byte-order mark is dropped; UTF-16 with a byte-order mark, either byte
// order, is converted; anything else is taken as UTF-8).
#include <string>
#include <string_view>

#include "engine/data/Asset.h"

namespace engine {

class TextAsset : public Asset {
 public:
  static constexpr AssetKind KIND = AssetKind::Text;
  explicit TextAsset(std::string bytes);
  [[nodiscard]] const std::string& bytes() const { return bytes_; }
  [[nodiscard]] const std::string& text() const { return text_; }

  // The decoding above, for other readers of content text.
  [[nodiscard]] static std::string Decode(std::string_view bytes);

 private:
  std::string bytes_;
  std::string text_;
};

}  // namespace engine
