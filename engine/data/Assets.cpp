#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/TextAsset.h"

namespace engine {

void ConfigAsset::Call(Hook hook) {
  static constexpr const char* NAMES[] = {"Awake", "OnEnable", "OnDisable", "OnDestroy"};
  try {
    switch (hook) {
      case Hook::Awake: Awake(); break;
      case Hook::OnEnable: OnEnable(); break;
      case Hook::OnDisable: OnDisable(); break;
      case Hook::OnDestroy: OnDestroy(); break;
    }
  } catch (...) {
    LogCurrentException(fmt::format("{} of asset '{}'", NAMES[static_cast<int>(hook)], path()));
  }
}

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  constexpr char32_t REPLACEMENT = 0xFFFD;
  std::string out;
  out.reserve(bytes.size());
  auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c < 0xDC00) {
      // A high surrogate needs its low half; an unpaired half becomes U+FFFD.
      if (i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
        i += 2;
      } else {
        c = REPLACEMENT;
      }
    } else if (c >= 0xDC00 && c < 0xE000) {
      c = REPLACEMENT;
    }
    AppendUtf8(out, c);
  }
  if (i < bytes.size()) AppendUtf8(out, REPLACEMENT);  // a stray last byte
  return out;
}

}  // namespace

std::string TextAsset::Decode(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
  return std::string(bytes);
}

TextAsset::TextAsset(std::string bytes) : bytes_(std::move(bytes)), text_(Decode(bytes_)) {}

}  // namespace engine
