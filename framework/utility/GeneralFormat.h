#pragma once
// FormatGeneral: a float in the general decimal format with a given number of significant
// digits, the form the log lines and the record files write numbers in.
//   - the float's exact value rounded to `precision` digits, a half in the last digit away
//     from zero (-257819.0625 to nine digits is -257819.063);
//   - trailing zeros dropped, a point as separator: 1, 0.6, -2.5, 0.0001;
//   - exponent form where the decimal exponent is -5 or less, or at least the precision:
//     "E", a sign and at least two digits (1E-05, 9.393401E+07, 3.40282347E+38).
// Zero keeps its sign ("-0"). NaN and the infinities have no digits; callers name them.
#include <cstddef>

namespace Tarnwick {

// Room for any finite float's text at up to nine digits: "-1.23456789E-38".
inline constexpr std::size_t kGeneralFormatRoom = 16;

// Writes the finite `value` at `out` with `precision` (1 to 9) significant digits and
// returns the end of the text (not NUL-terminated).
char* FormatGeneral(float value, int precision, char* out);

}  // namespace Tarnwick
