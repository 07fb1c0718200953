#pragma once
// LocalizationKeyUtils: the characters a term key may hold.
#include <string_view>

namespace Cindervale {

class LocalizationKeyUtils {
 public:
  // Every character is a letter, a number, '.', '_', '-' or '/' (letters and numbers of any
  // script); the empty key is valid.
  [[nodiscard]] static bool IsValidKey(std::string_view key);
};

}  // namespace Cindervale
