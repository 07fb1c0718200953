#pragma once
// CultureInfo: a culture of the run time by its code ("en-US", "de", "zh-TW"), through ICU.
// A code exists when ICU lists a locale for it, once its likely script and region are filled
// in (so "zh-TW" finds zh_Hant_TW); "" is the invariant culture. One culture is current per
// process, "en-US" at start.
//   FormatDate    the date in the culture's calendar, digits and names, by a format string of
//                 the game's platform: one standard letter (d D f F g G M O R s t T u U Y; an
//                 empty format is G) or a custom pattern ("yyyy-MM-dd HH:mm:ss", "dddd d MMMM";
//                 "/" and ":" are the culture's date and time separators, text in quotes and
//                 after \ is literal). Nothing for another single letter or
//                 a quote never closed. Dates are shown in universal time: no time zone is read.
//   FormatNumber  a number with a fixed count of decimals, grouped as the culture groups
//   ToUpper       upper-casing by the culture's rules (the Turkish dotted i among them)
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine::loc {

using DateTime = std::chrono::system_clock::time_point;

class CultureInfo {
 public:
  // Nothing when the run time has no culture of that code.
  [[nodiscard]] static std::optional<CultureInfo> Find(std::string_view code);
  [[nodiscard]] static bool Exists(std::string_view code) { return Find(code).has_value(); }
  [[nodiscard]] static CultureInfo InvariantCulture();

  [[nodiscard]] static const CultureInfo& CurrentCulture();
  static void SetCurrentCulture(CultureInfo culture);

  // The code it was made from ("" for the invariant culture).
  [[nodiscard]] const std::string& Name() const { return name_; }

  [[nodiscard]] std::optional<std::string> FormatDate(DateTime date, std::string_view format) const;
  [[nodiscard]] std::string FormatNumber(double value, int decimals) const;
  [[nodiscard]] std::string ToUpper(std::string_view text) const;

 private:
  CultureInfo(std::string name, std::string localeId)
      : name_(std::move(name)), localeId_(std::move(localeId)) {}

  std::string name_;
  std::string localeId_;  // ICU's form, "en_US"
};

}  // namespace engine::loc
