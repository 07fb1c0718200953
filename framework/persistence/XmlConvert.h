#pragma once
// XmlConvert: the text forms of the values a record stores, as the saved files hold them.
//   bool      "true" / "false"; read also "1" / "0"
//   integers  decimal, "-" when negative; read also a leading "+"
//   float     the general format (FormatGeneral) with 7 significant digits where they read
//             back to the same float, else 9: 0.6, 1, 1234567, 9.393401E+07, 12345678,
//             0.0001, 1E-05, -257819.063; "NaN", "INF", "-INF". Read: any decimal text,
//             rounded to the nearest float; one too small for a float (within the double
//             range) reads as zero
//   DateTime  local time with its offset: 2024-03-05T14:07:09.1234567+01:00 (fraction digits
//             up to seven, trailing zeros and a zero fraction dropped); read also "Z" or no zone
//             (then the local zone applies)
// Reading trims surrounding XML white space and refuses anything else (a value out of range
// included).
#include <chrono>
#include <cstdint>
#include <string_view>

namespace Tarnwick::Persistence {

// An instant, in the 100-nanosecond ticks the saved dates count in.
using DateTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, DateTimeTicks>;

// Room for any value's text, NUL-terminated.
class ValueText {
 public:
  [[nodiscard]] const char* c_str() const { return data_; }
  [[nodiscard]] std::string_view view() const { return {data_, size_}; }

 private:
  friend struct XmlConvert;
  char data_[48] = {};
  std::size_t size_ = 0;
};

struct XmlConvert {
  [[nodiscard]] static ValueText ToString(bool value);
  [[nodiscard]] static ValueText ToString(std::int32_t value);
  [[nodiscard]] static ValueText ToString(std::int64_t value);
  [[nodiscard]] static ValueText ToString(float value);
  [[nodiscard]] static ValueText ToString(DateTime value);

  [[nodiscard]] static bool Parse(std::string_view text, bool& value);
  [[nodiscard]] static bool Parse(std::string_view text, std::int32_t& value);
  [[nodiscard]] static bool Parse(std::string_view text, std::int64_t& value);
  [[nodiscard]] static bool Parse(std::string_view text, float& value);
  [[nodiscard]] static bool Parse(std::string_view text, DateTime& value);
};

}  // namespace Tarnwick::Persistence
