/*
 * Turns bools, integers, floats and dates into the text an XML element holds, and back. ToString
 * fills the fixed 48-byte buffer of a ValueText, so every form has to fit there with its closing
 * NUL. Parse trims the text, demands that all of it is used up and assigns the caller's value only
 * on success, so a refused text leaves the value as it was.
 */
#include "framework/persistence/XmlConvert.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <ctime>
#include <system_error>

#include "framework/utility/GeneralFormat.h"

namespace Tarnwick::Persistence {

namespace {

constexpr bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimXmlSpace(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

template <class Int>
bool ParseInteger(std::string_view text, Int& value) {
  text = TrimXmlSpace(text);
  // std::from_chars takes no leading plus, so it is removed here; the second test keeps "+-5" from
  // reading as -5.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return false;
  }
  Int parsed{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Overflow of Int, leftovers as in "12a" and an empty text all end here, before value is
  // touched.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return false;
  value = parsed;
  return true;
}

// Seconds east of UTC of the local zone at an instant.
std::int64_t LocalOffsetSeconds(std::time_t at) {
  // The offset includes daylight saving at this very instant, so a summer and a winter date may
  // get different ones.
  std::tm local{};
  localtime_r(&at, &local);
  return local.tm_gmtoff;
}


// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
  // On failure pos stays where it was, though value may already hold part of a number.
  if (pos + count > text.size()) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

ValueText XmlConvert::ToString(bool value) {
  ValueText text;
  const std::string_view word = value ? "true" : "false";
  std::copy(word.begin(), word.end(), text.data_);
  text.size_ = word.size();
  return text;
}

ValueText XmlConvert::ToString(std::int32_t value) { return ToString(static_cast<std::int64_t>(value)); }

ValueText XmlConvert::ToString(std::int64_t value) {
  ValueText text;
  // The limit of 47 keeps the last zero byte as terminator; the longest 64-bit text has 20
  // characters, so to_chars cannot run out of room.
  text.size_ = static_cast<std::size_t>(std::to_chars(text.data_, text.data_ + 47, value).ptr - text.data_);
  return text;
}

ValueText XmlConvert::ToString(float value) {
  ValueText text;
  std::string_view special;
  if (std::isnan(value)) special = "NaN";
  if (std::isinf(value)) special = value > 0 ? "INF" : "-INF";
  if (!special.empty()) {
    std::copy(special.begin(), special.end(), text.data_);
    text.size_ = special.size();
    return text;
  }
  // Seven digits where they read back to the same float, else nine, which always do.
  char* end = FormatGeneral(value, 7, text.data_);
  float back = 0;
  // Comparing bits, not values, also tells -0 from 0. For -257819.0625 seven digits give
  // -257819.1, which reads back as -257819.09375, so nine digits are used.
  if (std::from_chars(text.data_, end, back).ec != std::errc{} ||
      std::bit_cast<std::uint32_t>(back) != std::bit_cast<std::uint32_t>(value))
    end = FormatGeneral(value, 9, text.data_);
  text.size_ = static_cast<std::size_t>(end - text.data_);
  // The buffer may have been filled twice, so the end is marked here instead of relying on its
  // zero fill.
  text.data_[text.size_] = '\0';
  return text;
}

ValueText XmlConvert::ToString(DateTime value) {
  using namespace std::chrono;
  // Rounds down, not toward zero: half a second before 1970 belongs to second -1, not 0.
  const auto utcSeconds = floor<seconds>(value);
  const std::int64_t offset = LocalOffsetSeconds(static_cast<std::time_t>(utcSeconds.time_since_epoch().count()));
  // A shifted instant whose calendar fields, taken as if UTC, read as the local wall time.
  const DateTime local = value + seconds(offset);
  const auto day = floor<days>(local);
  const year_month_day date(day);
  const DateTimeTicks sinceMidnight = local - day;
  const std::int64_t ticks = sinceMidnight.count();
  const std::int64_t secondOfDay = ticks / 10'000'000;

  ValueText text;
  char* out = text.data_;
  // Fills the digits from the right, with leading zeros up to width. The number must not be
  // negative, and digits beyond width are lost.
  auto put = [&out](std::int64_t number, int width) {
    for (int i = width - 1; i >= 0; --i, number /= 10) out[i] = static_cast<char>('0' + number % 10);
    out += width;
  };
  put(static_cast<int>(date.year()), 4);
  *out++ = '-';
  put(static_cast<unsigned>(date.month()), 2);
  *out++ = '-';
  put(static_cast<unsigned>(date.day()), 2);
  *out++ = 'T';
  put(secondOfDay / 3600, 2);
  *out++ = ':';
  put(secondOfDay / 60 % 60, 2);
  *out++ = ':';
  put(secondOfDay % 60, 2);
  // Drops trailing zeros while width keeps the leading ones: 120000 ticks shrink to 12 with width
  // 3, written as ".012".
  if (std::int64_t fraction = ticks % 10'000'000; fraction != 0) {
    int width = 7;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --width;
    }
    *out++ = '.';
    put(fraction, width);
  }
  *out++ = offset < 0 ? '-' : '+';
  // The sign is already written, so the size alone is split: -12600 seconds become 210 minutes,
  // "-03:30".
  const std::int64_t minutes = (offset < 0 ? -offset : offset) / 60;
  put(minutes / 60, 2);
  *out++ = ':';
  put(minutes % 60, 2);
  text.size_ = static_cast<std::size_t>(out - text.data_);
  return text;
}

bool XmlConvert::Parse(std::string_view text, bool& value) {
  text = TrimXmlSpace(text);
  if (text == "true" || text == "1") {
    value = true;
  } else if (text == "false" || text == "0") {
    value = false;
  } else {
    return false;
  }
  return true;
}

bool XmlConvert::Parse(std::string_view text, std::int32_t& value) { return ParseInteger(text, value); }
bool XmlConvert::Parse(std::string_view text, std::int64_t& value) { return ParseInteger(text, value); }

bool XmlConvert::Parse(std::string_view text, float& value) {
  text = TrimXmlSpace(text);
  if (text == "INF" || text == "Infinity") {
    value = INFINITY;
    return true;
  }
  if (text == "-INF" || text == "-Infinity") {
    value = -INFINITY;
    return true;
  }
  if (text == "NaN") {
    value = NAN;
    return true;
  }
  // Only decimal digits, signs, a point and an exponent: from_chars would also take "inf".
  const auto numeric = [](char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
  };
  if (text.empty() || !std::all_of(text.begin(), text.end(), numeric)) return false;
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return false;
  }
  const char* const last = text.data() + text.size();
  float parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), last, parsed);
  // On a range error from_chars still sets end past the whole number, so this test for leftovers
  // holds for both outcomes and can come first.
  if (end != last) return false;
  if (ec == std::errc::result_out_of_range) {
    // Too small for a float reads as zero; too large is refused.
    double wide = 0;
    // The float error does not say which way the range was missed; the double does. 1E-60 is below
    // 1 and becomes zero, 1E+60 is refused, and so is a text outside the double range.
    if (std::from_chars(text.data(), last, wide).ec != std::errc{} || std::fabs(wide) >= 1) return false;
    parsed = std::signbit(wide) ? -0.0f : 0.0f;
  } else if (ec != std::errc{}) {
    return false;
  }
  value = parsed;
  return true;
}

bool XmlConvert::Parse(std::string_view text, DateTime& value) {
  using namespace std::chrono;
  text = TrimXmlSpace(text);
  std::size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // Fields have fixed widths, so "2024-3-5" is refused. The chain stops at the first mismatch, and
  // each step moves pos past what it read.
  if (!Digits(text, pos, 4, y) || !Expect(text, pos, '-') || !Digits(text, pos, 2, mo) || !Expect(text, pos, '-') ||
      !Digits(text, pos, 2, d) || !Expect(text, pos, 'T') || !Digits(text, pos, 2, h) || !Expect(text, pos, ':') ||
      !Digits(text, pos, 2, mi) || !Expect(text, pos, ':') || !Digits(text, pos, 2, s))
    return false;
  const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  // date.ok() refuses days such as 30 February; hour 24 and second 60 are refused too.
  if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return false;

  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int width = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // An eighth digit is refused, not rounded. Shorter fractions are scaled to ticks below:
      // ".12" gives 12 with width 2, then 1200000.
      if (++width > 7) return false;
      fraction = fraction * 10 + (text[pos++] - '0');
    }
    if (width == 0) return false;
    for (; width < 7; ++width) fraction *= 10;
  }

  // The wall time counted as if it were UTC; the offset found below is subtracted at the end.
  const sys_seconds wall = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
  std::int64_t offset = 0;
  if (pos == text.size()) {
    // No zone: the wall time is local; ask the zone what offset applied then.
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = s;
    // Lets mktime decide whether daylight saving applied at that wall time.
    local.tm_isdst = -1;
    const std::time_t at = std::mktime(&local);
    // In a zone two hours east, 12:00 counts as 12:00 UTC in wall while mktime gives 10:00 UTC, so
    // the offset is 7200.
    offset = wall.time_since_epoch().count() - static_cast<std::int64_t>(at);
  } else if (text[pos] == 'Z') {
    ++pos;
  } else if (text[pos] == '+' || text[pos] == '-') {
    const bool west = text[pos++] == '-';
    int oh = 0, om = 0;
    if (!Digits(text, pos, 2, oh) || !Expect(text, pos, ':') || !Digits(text, pos, 2, om) || oh > 14 || om > 59)
      return false;
    offset = (oh * 3600 + om * 60) * (west ? -1 : 1);
  } else {
    return false;
  }
  // Refuses anything after the zone.
  if (pos != text.size()) return false;
  // East is positive, so it is taken away: 14:07:09+01:00 becomes 13:07:09 UTC.
  value = DateTime(duration_cast<DateTimeTicks>(wall.time_since_epoch() - seconds(offset)) + DateTimeTicks(fraction));
  return true;
}

}  // namespace Tarnwick::Persistence
