#pragma once
// DriverSpeechTranslationUtils: which variant of a driver-speech key has a term. A line's
// key is tried as it stands, then with ".01" added, then, for a key ending in ".01",
// without it. Terms are looked up with the right-to-left fix on; nothing is logged.
#include <string>
#include <string_view>

namespace Cindervale {

class DriverSpeechTranslationUtils {
 public:
  // The first variant that exists, else the empty text; an empty key comes back unchanged.
  [[nodiscard]] static std::string ValidateKey(std::string_view key);
  // The translation of the first variant that exists, else the empty text.
  [[nodiscard]] static std::string GetTranslationFromKey(std::string_view key);
};

}  // namespace Cindervale
