/*
 * Runs a configuration asset's lifecycle hooks, logging a throw with the hook's name and the
 * asset's path, and decodes a text asset's bytes according to their byte order mark.
 */
#include <fmt/format.h>
#include <unicode/unistr.h>

#include "engine/core/Log.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/TextAsset.h"

namespace engine {

void ConfigAsset::Call(Hook hook) {
  // Indexed by the Hook value, so the names must keep the enum's order.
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

// ICU turns unpaired surrogates into U+FFFD; a stray last byte becomes one more.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    const auto a = static_cast<unsigned char>(bytes[2 * i]), b = static_cast<unsigned char>(bytes[2 * i + 1]);
    // The bytes 41 00 in little-endian order give 0x00 << 8 | 0x41, the letter A.
    units[i] = static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
  }
  std::string out;
  icu::UnicodeString(units.data(), static_cast<int32_t>(units.size())).toUTF8String(out);
  if (bytes.size() % 2 != 0) out += "\xEF\xBF\xBD";
  return out;
}

}  // namespace

std::string TextAsset::Decode(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
  // Without a mark the bytes are passed on unchecked.
  return std::string(bytes);
}

// Decode reads the member because the parameter has been moved from, so bytes_ must be declared
// before text_.
TextAsset::TextAsset(std::string bytes) : bytes_(std::move(bytes)), text_(Decode(bytes_)) {}

}  // namespace engine
