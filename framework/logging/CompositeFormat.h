#pragma once
// CompositeFormat: fills the numbered items of a message written in the composite form the
// game's log lines use. "{0}", "{1}" take the text form of that argument; "{0:00.00}" takes a
// number with at least as many integer digits as zeros before the point and exactly as many
// decimals as zeros after it; "{{" and "}}" are literal braces. Text forms: bool as "True" or
// "False", a float with 7 significant digits in the general format (1.777778, 1E+07, NaN,
// Infinity, -Infinity), other numbers in their shortest round-trip form, text as it stands,
// anything else through its fmt formatter. The arguments' own text is never read as a format. An item that
// names a missing argument or is malformed stays in the output as written.
#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <span>
#include <type_traits>

#include <fmt/format.h>

namespace Tarnwick {

// One argument of a composite format, referred to (not copied) for the length of the call.
class CompositeArg {
 public:
  template <class T>
  CompositeArg(const T& value)  // NOLINT: implicit, so arguments pass as they are
      : value_(&value), append_(&Append<T>) {}

  // Appends the argument's text, honouring a numeric format such as "00.00".
  void AppendTo(std::string& out, std::string_view formatString) const { append_(value_, formatString, out); }

 private:
  template <class T>
  static void Append(const void* value, std::string_view formatString, std::string& out);

  const void* value_;
  void (*append_)(const void*, std::string_view, std::string&);
};

// Appends a number in a custom format of zeros and one point ("0", "00.00"); false when the
// format is not of that kind, and nothing is appended.
bool AppendCustomNumber(double value, std::string_view formatString, std::string& out);

// Appends a float in its text form without a format.
void AppendFloat(float value, std::string& out);

std::string FormatComposite(std::string_view format, std::span<const CompositeArg> args);

template <class... Args>
std::string FormatComposite(std::string_view format, const Args&... args) {
  const std::array<CompositeArg, sizeof...(Args)> list{CompositeArg(args)...};
  return FormatComposite(format, std::span<const CompositeArg>(list));
}

// The text form of one value, as "{0}" would give it.
template <class T>
std::string TextOf(const T& value) {
  std::string out;
  CompositeArg(value).AppendTo(out, {});
  return out;
}

template <class T>
void CompositeArg::Append(const void* value, std::string_view formatString, std::string& out) {
  const T& v = *static_cast<const T*>(value);
  if constexpr (std::is_same_v<T, bool>) {
    out += v ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    out += v;
  } else if constexpr (std::is_same_v<T, float>) {
    if (formatString.empty() || !AppendCustomNumber(v, formatString, out)) AppendFloat(v, out);
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (formatString.empty() || !AppendCustomNumber(static_cast<double>(v), formatString, out))
      fmt::format_to(std::back_inserter(out), "{}", v);
  } else if constexpr (std::is_convertible_v<const T&, const char*>) {
    const char* text = v;
    if (text) out += text;  // a missing text prints as nothing
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    out += std::string_view(v);
  } else {
    static_assert(fmt::is_formattable<T>::value, "give the type a fmt::formatter or pass its text");
    fmt::format_to(std::back_inserter(out), "{}", v);
  }
}

}  // namespace Tarnwick
