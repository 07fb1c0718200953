/*
 * Finds cultures by language tag and formats dates, numbers and upper case through ICU for their
 * locale. Find accepts a tag that ICU parses to its end and has a locale for; the locale ID it
 * yields drives the formatting methods. FormatDate has two paths: a single character picks a
 * standard format, and anything longer is a custom pattern that ConvertPattern rewrites for ICU.
 * Both write the date in GMT. The current culture is one value shared by the whole process.
 */
#include "engine/loc/CultureInfo.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <memory>
#include <set>

namespace engine::loc {

namespace {

constexpr const char* INVARIANT_LOCALE = "en_US_POSIX";

// Fills in the likely script and region, so "en" becomes "en_Latn_US". An ID that ICU cannot
// extend comes back unchanged.
std::string Maximized(const char* localeId) {
  char out[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode status = U_ZERO_ERROR;
  uloc_addLikelySubtags(localeId, out, ULOC_FULLNAME_CAPACITY, &status);
  return U_SUCCESS(status) ? std::string(out) : std::string(localeId);
}

// Built once, on first use, and kept in maximized form; look up only maximized IDs, or short forms
// will not match.
const std::set<std::string>& AvailableLocales() {
  static const std::set<std::string> available = [] {
    std::set<std::string> all;
    for (int32_t i = 0; i < uloc_countAvailable(); ++i) all.insert(Maximized(uloc_getAvailable(i)));
    return all;
  }();
  return available;
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// The text between the first two fields of an ICU pattern ("d.M.y" gives ".", "H:mm" ":").
std::string SeparatorIn(const icu::UnicodeString& pattern, std::string fallback) {
  const auto isLetter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  int32_t i = 0;
  const int32_t n = pattern.length();
  while (i < n && !isLetter(pattern[i])) ++i;
  while (i < n && isLetter(pattern[i])) ++i;
  icu::UnicodeString separator;
  bool quoted = false;
  // Letters inside quotes belong to the separator: "d 'de' MMMM" gives " de ".
  for (; i < n && (quoted || !isLetter(pattern[i])); ++i) {
    if (pattern[i] == u'\'') {
      if (i + 1 < n && pattern[i + 1] == u'\'')
        separator += pattern[++i];
      else
        quoted = !quoted;
      continue;
    }
    separator += pattern[i];
  }
  // Reaching the end means no second field followed, so the text gathered is a suffix and the
  // fallback is used.
  return separator.isEmpty() || i == n ? fallback : ToUtf8(separator);
}

// The culture's date and time separators, which "/" and ":" of a custom pattern stand for:
// as its numeric date and its hour-and-minute patterns write them.
struct Separators {
  std::string date = "/";
  std::string time = ":";
};

Separators SeparatorsOf(const icu::Locale& locale) {
  Separators separators;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status)) return separators;
  const icu::UnicodeString date = generator->getBestPattern(u"yMd", status);
  if (U_SUCCESS(status)) separators.date = SeparatorIn(date, separators.date);
  // ICU functions do nothing when handed a failed status, so without this reset a failed date
  // pattern would also cost the time separator.
  status = U_ZERO_ERROR;
  const icu::UnicodeString time = generator->getBestPattern(u"Hm", status);
  if (U_SUCCESS(status)) separators.time = SeparatorIn(time, separators.time);
  return separators;
}

// A custom pattern of the game's platform as an ICU pattern; nothing when a quote is never
// closed or an escape ends the text. Literal text is gathered and quoted as one block, its
// apostrophes doubled outside the quotes, so two literals in a row never read as an apostrophe.
std::optional<icu::UnicodeString> ConvertPattern(std::string_view format, int shortYear,
                                                 const Separators& separators) {
  icu::UnicodeString out;
  std::string literal;
  auto flush = [&] {
    if (literal.empty()) return;
    std::string quoted;
    std::size_t start = 0;
    while (start < literal.size()) {
      const std::size_t apostrophe = std::min(literal.find('\'', start), literal.size());
      if (apostrophe > start) quoted += "'" + literal.substr(start, apostrophe - start) + "'";
      if (apostrophe < literal.size()) quoted += "''";
      start = apostrophe + 1;
    }
    out += icu::UnicodeString::fromUTF8(quoted);
    literal.clear();
  };
  // Waiting literal text goes out before the field, which keeps the two in the order of the source
  // pattern.
  auto letters = [&](const char16_t* icu) { flush(), out += icu; };
  auto repeat = [&](char16_t letter, std::size_t count) {
    flush();
    for (std::size_t k = 0; k < count; ++k) out += letter;
  };
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // A run of one character is read as a unit, since its length chooses the form of the field.
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (c) {
      case 'd':
        // One or two letters give the day of the month, three the short weekday name, four or more
        // the full one.
        letters(run == 1 ? u"d" : run == 2 ? u"dd" : run == 3 ? u"EEE" : u"EEEE");
        break;
      case 'f':
      case 'F':
        // ICU dates carry milliseconds, so digits after the third are zeros: seven letters write
        // 123 ms as 1230000.
        repeat(u'S', std::min<std::size_t>(run, 7));
        break;
      case 'g':
        letters(u"G");
        break;
      case 'h':
        letters(run == 1 ? u"h" : u"hh");
        break;
      case 'H':
        letters(run == 1 ? u"H" : u"HH");
        break;
      case 'm':
        letters(run == 1 ? u"m" : u"mm");
        break;
      case 's':
        letters(run == 1 ? u"s" : u"ss");
        break;
      case 'M':
        // Capped at four, the full month name, because five would ask ICU for the narrow
        // one-letter form.
        repeat(u'M', std::min<std::size_t>(run, 4));
        break;
      case 't':
        letters(u"a");
        break;
      case 'y':
        // ICU's single "y" writes the whole year, so the short one is put in as literal digits
        // without padding: 2005 gives "5".
        if (run == 1)
          literal += std::to_string(shortYear);
        else
          repeat(u'y', run);
        break;
      case 'z':
        // Dates are written in GMT, so the offset is fixed text.
        literal += run == 1 ? "+0" : run == 2 ? "+00" : "+00:00";
        break;  // universal time
      case 'K':
        literal += 'Z';
        break;
      case '\'':
      case '"': {
        // The text ends at the next quote of the same kind. The run length plays no part here: two
        // quotes in a row are an empty literal.
        const std::size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        literal += format.substr(i + 1, close - i - 1);
        i = close + 1;
        continue;
      }
      case '\\':
        if (i + 1 >= format.size()) return std::nullopt;
        // Takes one byte. The remaining bytes of a longer UTF-8 character reach the default case
        // and join the same literal, so the character stays whole.
        literal += format[i + 1];
        i += 2;
        continue;
      case '%':
        // Only the sign is dropped. It lets a lone letter be a custom pattern: "%d" is the day
        // number, where "d" is the standard short date.
        i += 1;
        continue;
      case '/':
      case ':':
        // Added as literal text, so letters in a separator are not read as fields. With "." as the
        // date separator, "dd/MM" becomes "dd'.'MM".
        for (std::size_t k = 0; k < run; ++k) literal += c == '/' ? separators.date : separators.time;
        break;
      default:
        // Letters with no meaning here are quoted too; left bare, ICU would take them for its own
        // fields.
        literal += format.substr(i, run);
        break;
    }
    i += run;
  }
  flush();
  return out;
}

// The skeleton names the fields and the locale decides their order and punctuation: "MMMMd" gives
// "MMMM d" in English and "d. MMMM" in German. Returns nullptr if ICU fails.
std::unique_ptr<icu::DateFormat> WithSkeleton(const icu::Locale& locale, const char16_t* skeleton) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status)) return nullptr;
  const icu::UnicodeString pattern = generator->getBestPattern(skeleton, status);
  if (U_FAILURE(status)) return nullptr;
  auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
  return U_SUCCESS(status) ? std::move(format) : nullptr;
}

std::unique_ptr<icu::DateFormat> WithPattern(const icu::UnicodeString& pattern, const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
  return U_SUCCESS(status) ? std::move(format) : nullptr;
}

std::unique_ptr<icu::DateFormat> StandardFormat(char letter, const icu::Locale& locale) {
  using F = icu::DateFormat;
  // For the fixed formats (O, R, s, u), whose names and digits must not change with the culture.
  const icu::Locale invariant(INVARIANT_LOCALE);
  switch (letter) {
    case 'd':
      return std::unique_ptr<F>(F::createDateInstance(F::kShort, locale));
    case 'D':
      return std::unique_ptr<F>(F::createDateInstance(F::kFull, locale));
    case 'f':
      return std::unique_ptr<F>(F::createDateTimeInstance(F::kFull, F::kShort, locale));
    // The same format serves both letters, since FormatDate sets GMT for all of them.
    case 'F':
    case 'U':
      return std::unique_ptr<F>(F::createDateTimeInstance(F::kFull, F::kMedium, locale));
    case 'g':
      return std::unique_ptr<F>(F::createDateTimeInstance(F::kShort, F::kShort, locale));
    case 'G':
      return std::unique_ptr<F>(F::createDateTimeInstance(F::kShort, F::kMedium, locale));
    case 'M':
    case 'm':
      return WithSkeleton(locale, u"MMMMd");
    case 'Y':
    case 'y':
      return WithSkeleton(locale, u"yMMMM");
    case 't':
      return std::unique_ptr<F>(F::createTimeInstance(F::kShort, locale));
    case 'T':
      return std::unique_ptr<F>(F::createTimeInstance(F::kMedium, locale));
    case 'O':
    case 'o':
      // Three digits of milliseconds and four fixed zeros make a seven-digit fraction.
      return WithPattern(u"yyyy-MM-dd'T'HH:mm:ss.SSS'0000Z'", invariant);
    case 'R':
    case 'r':
      return WithPattern(u"EEE, dd MMM yyyy HH:mm:ss 'GMT'", invariant);
    case 's':
      return WithPattern(u"yyyy-MM-dd'T'HH:mm:ss", invariant);
    case 'u':
      return WithPattern(u"yyyy-MM-dd HH:mm:ss'Z'", invariant);
    default:
      return nullptr;
  }
}

}  // namespace

std::optional<CultureInfo> CultureInfo::Find(std::string_view code) {
  if (code.empty()) return InvariantCulture();
  const std::string tag(code);
  char localeId[ULOC_FULLNAME_CAPACITY] = {};
  int32_t parsed = 0;
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(tag.c_str(), localeId, ULOC_FULLNAME_CAPACITY, &parsed, &status);
  // ICU stops at the first part it cannot read and still reports success, so the parsed length
  // must cover the whole tag.
  if (U_FAILURE(status) || parsed != static_cast<int32_t>(tag.size())) return std::nullopt;
  // Both sides are maximized, so a tag without script or region can match: "en" is looked up as
  // "en_Latn_US".
  if (!AvailableLocales().contains(Maximized(localeId))) return std::nullopt;
  return CultureInfo(tag, localeId);
}

CultureInfo CultureInfo::InvariantCulture() { return CultureInfo("", INVARIANT_LOCALE); }

namespace {
CultureInfo& Current() {
  // Created at the first call rather than at program start, so it does not depend on the order of
  // static initialisation.
  static CultureInfo current = CultureInfo::Find("en-US").value_or(CultureInfo::InvariantCulture());
  return current;
}
}  // namespace

const CultureInfo& CultureInfo::CurrentCulture() { return Current(); }
// Assigns into the shared object, so a reference obtained earlier from CurrentCulture shows the
// new culture.
void CultureInfo::SetCurrentCulture(CultureInfo culture) { Current() = std::move(culture); }

std::optional<std::string> CultureInfo::FormatDate(DateTime date, std::string_view format) const {
  const icu::Locale locale(localeId_.c_str());
  const auto millis = static_cast<UDate>(
      std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count());
  if (format.empty()) format = "G";
  std::unique_ptr<icu::DateFormat> formatter;
  // Length alone decides: "d" is the standard short date, "dd" a custom pattern for the two-digit
  // day.
  if (format.size() == 1) {
    formatter = StandardFormat(format[0], locale);
  } else {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
    if (U_FAILURE(status)) return std::nullopt;
    calendar->setTime(millis, status);
    // The year is counted in the locale's own calendar: for Thai as used in Thailand, 2024 is 2567
    // in the Buddhist calendar, so the short year is 67.
    const int year = U_SUCCESS(status) ? calendar->get(UCAL_YEAR, status) : 0;
    if (U_FAILURE(status)) return std::nullopt;
    const auto pattern = ConvertPattern(format, year % 100, SeparatorsOf(locale));
    if (!pattern) return std::nullopt;
    formatter = WithPattern(*pattern, locale);
  }
  if (!formatter) return std::nullopt;
  // A new formatter uses the machine's time zone; without this the hours, and near midnight the
  // day, would depend on where the program runs.
  formatter->setTimeZone(*icu::TimeZone::getGMT());
  icu::UnicodeString out;
  formatter->format(millis, out);
  return ToUtf8(out);
}

std::string CultureInfo::FormatNumber(double value, int decimals) const {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> format(
      icu::NumberFormat::createInstance(icu::Locale(localeId_.c_str()), status));
  if (U_FAILURE(status)) return std::to_string(value);
  // Equal minimum and maximum fix the number of decimals: 1234.5 with two gives "1,234.50" in US
  // English.
  format->setMinimumFractionDigits(decimals);
  format->setMaximumFractionDigits(decimals);
  icu::UnicodeString out;
  format->format(value, out);
  return ToUtf8(out);
}

std::string CultureInfo::ToUpper(std::string_view text) const {
  icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // Case rules depend on the locale: Turkish "i" becomes a dotted capital. The length can change
  // as well, as German "ß" becomes "SS".
  return ToUtf8(u.toUpper(icu::Locale(localeId_.c_str())));
}

}  // namespace engine::loc
