/*
 * Turns pictures into PNG bytes and back through libpng's simplified interface, with a buffer of
 * 8-bit channels between the library and the floating-point colours. Both directions flip the
 * rows, since picture and PNG order them oppositely. Decoding works in local buffers and writes to
 * the caller's picture only once libpng has succeeded, which is what leaves it unchanged on
 * failure.
 */
#include "engine/render/ImageConversion.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::uint8_t ImageChannelByte(float value) {
  // Clamping first keeps the value within a byte: 1.5 gives 255 and -0.2 gives 0, while 0.5 scales
  // to 127.5 and rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
  const int w = texture.width, h = texture.height;
  if (w <= 0 || h <= 0) {
    Log::Error("EncodeToPNG: the picture has no pixels");
    return {};
  }
  const bool rgb = texture.format == TextureFormat::RGB24;
  const int channels = rgb ? 3 : 4;
  png_image image;
  // libpng expects the structure zeroed and its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;

  std::vector<std::uint8_t> raw(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * channels);
  // With h = 3, y = 0 fills row 2 of the buffer and y = 2 fills row 0.
  for (int y = 0; y < h; ++y) {
    // The picture keeps its bottom row first.
    std::uint8_t* row =
        raw.data() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * channels;
    for (int x = 0; x < w; ++x) {
      const Color c = texture.GetPixel(x, y);
      std::uint8_t* p = row + static_cast<std::size_t>(x) * channels;
      p[0] = ImageChannelByte(c.r);
      p[1] = ImageChannelByte(c.g);
      p[2] = ImageChannelByte(c.b);
      if (!rgb) p[3] = ImageChannelByte(c.a);
    }
  }

  png_alloc_size_t size = 0;
  // Without a buffer libpng only works out the size needed; the call after it writes the bytes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, raw.data(), 0, nullptr)) {
    Log::Error(std::string("EncodeToPNG: ") + image.message);
    return {};
  }
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, raw.data(), 0, nullptr)) {
    Log::Error(std::string("EncodeToPNG: ") + image.message);
    return {};
  }
  bytes.resize(size);
  return bytes;
}

bool ImageConversion::LoadImage(Texture2D& texture, const std::vector<std::uint8_t>& data,
                                std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
    error = image.message;
    return false;
  }
  // Asking for RGBA has libpng convert whatever the PNG holds to four 8-bit channels. It must be
  // set before PNG_IMAGE_SIZE, which takes the channel count from it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> raw(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, raw.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
  std::vector<Color> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row =
        raw.data() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
          Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    }
  }
  texture.width = w;
  texture.height = h;
  texture.pixels = std::move(pixels);
  texture.format = TextureFormat::RGBA32;
  return true;
}

}  // namespace engine
