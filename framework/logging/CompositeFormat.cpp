/*
 * Builds log text in one left-to-right pass over the format: FormatComposite copies plain
 * characters, finds the argument an item names and has it append its own text to the shared
 * output. The header's templates call back into AppendCustomNumber for numeric formats and use the
 * plain text form when it returns false.
 */
#include "framework/logging/CompositeFormat.h"

#include <charconv>
#include <cmath>

#include "framework/utility/GeneralFormat.h"

namespace Tarnwick {

bool AppendCustomNumber(double value, std::string_view formatString, std::string& out) {
  const auto point = formatString.find('.');
  const std::string_view integerZeros = formatString.substr(0, point);
  const std::string_view decimalZeros = point == std::string_view::npos ? std::string_view() : formatString.substr(point + 1);
  const auto allZeros = [](std::string_view s) { return s.find_first_not_of('0') == std::string_view::npos; };
  // Checked before anything is appended, because callers fall back to the plain form on false.
  // "00.00" passes; ".00", "#.0" and "0.0.0" do not, nor does a NaN or infinite value.
  if (integerZeros.empty() || !allZeros(integerZeros) || !allZeros(decimalZeros) || !std::isfinite(value))
    return false;

  std::string digits = fmt::format("{:.{}f}", std::fabs(value), decimalZeros.size());
  const auto integerLength = digits.find('.') == std::string::npos ? digits.size() : digits.find('.');
  // Pads the integer part only: 3.14159 with "00.00" is first "3.14", one integer digit against
  // two zeros, so it becomes "03.14".
  if (integerLength < integerZeros.size()) digits.insert(0, integerZeros.size() - integerLength, '0');
  // A negative value that rounds to zero loses its sign.
  if (value < 0 && digits.find_first_not_of("0.") != std::string::npos) out += '-';
  out += digits;
  return true;
}

void AppendFloat(float value, std::string& out) {
  if (std::isnan(value)) {
    out += "NaN";
  } else if (std::isinf(value)) {
    out += value > 0 ? "Infinity" : "-Infinity";
  } else {
    char text[kGeneralFormatRoom];
    out.append(text, FormatGeneral(value, 7, text));
  }
}

std::string FormatComposite(std::string_view format, std::span<const CompositeArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // Has to come before item parsing, so that "{{0}}" yields "{0}" and not an argument.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    const auto close = format.find('}', i);
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    const std::string_view item = format.substr(i + 1, close - i - 1);
    const auto colon = item.find(':');
    const std::string_view indexText = item.substr(0, colon);
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The index must use up all its text, so "{}", "{x}" and "{0 }" are copied unchanged, as is
    // "{2}" with two arguments.
    if (error != std::errc() || end != indexText.data() + indexText.size() || index >= args.size()) {
      out.append(format.substr(i, close - i + 1));
    } else {
      args[index].AppendTo(out, colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1));
    }
    i = close + 1;
  }
  return out;
}

}  // namespace Tarnwick
