#pragma once
// ImageConversion: pictures to and from PNG bytes, through libpng. An RGB24 picture is written
// as 8-bit RGB, any other as 8-bit RGBA; rows go top first, as PNG keeps them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

class ImageConversion {
 public:
  // Empty, with one error, when the picture has no pixels or libpng fails.
  [[nodiscard]] static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
  // Replaces the picture's size and pixels (RGBA32 afterwards). False, the picture as it was
  // and the reason in `error`, when the bytes are not a PNG libpng reads.
  static bool LoadImage(Texture2D& texture, const std::vector<std::uint8_t>& data, std::string& error);
};

}  // namespace engine
