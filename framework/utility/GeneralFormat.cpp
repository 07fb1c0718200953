#include "framework/utility/GeneralFormat.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Tarnwick {

namespace {

// The exact value m·2^e of a float times a power of ten needs up to 152 bits; rounding it to
// an integer in wide integers keeps every digit exact, so a half is seen as a half.
using U128 = unsigned __int128;

template <std::size_t N>
constexpr std::array<U128, N> Powers(unsigned base) {
  std::array<U128, N> powers{};
  U128 p = 1;
  for (auto& power : powers) {
    power = p;
    p *= base;
  }
  return powers;
}

// A float's decimal exponent lies in [-45, 38], so at one to nine digits the scale s of
// value·10^s lies in [-38, 53].
constexpr auto kPow5 = Powers<54>(5);
constexpr auto kPow10 = Powers<39>(10);

// hi·2^64 + lo
struct Wide {
  U128 hi;
  std::uint64_t lo;
};

Wide Multiply(U128 a, std::uint32_t m) {
  const U128 low = static_cast<U128>(static_cast<std::uint64_t>(a)) * m;
  const U128 high = static_cast<U128>(static_cast<std::uint64_t>(a >> 64)) * m + (low >> 64);
  return {high, static_cast<std::uint64_t>(low)};
}

struct Rounded {
  std::uint64_t digits;  // the integer part of value·10^s
  bool up;               // the rest is half or more
};

// value·2^-k for k >= 1.
Rounded ShiftRight(Wide w, int k) {
  if (k < 64) {
    const std::uint64_t rest = w.lo & ((std::uint64_t{1} << k) - 1);
    return {static_cast<std::uint64_t>((w.hi << (64 - k)) | (w.lo >> k)), rest >= std::uint64_t{1} << (k - 1)};
  }
  const int j = k - 64;
  if (j == 0) return {static_cast<std::uint64_t>(w.hi), w.lo >= std::uint64_t{1} << 63};
  const U128 rest = w.hi & ((U128{1} << j) - 1);  // the low word only adds below the half
  return {static_cast<std::uint64_t>(w.hi >> j), rest >= U128{1} << (j - 1)};
}

Rounded Divide(U128 x, U128 d) {
  if ((x >> 64) == 0 && (d >> 64) == 0) {  // the common case, in one machine division
    const auto x64 = static_cast<std::uint64_t>(x), d64 = static_cast<std::uint64_t>(d);
    const std::uint64_t rest = x64 % d64;
    return {x64 / d64, rest >= d64 - rest};
  }
  const U128 rest = x % d;
  return {static_cast<std::uint64_t>(x / d), rest >= d - rest};
}

// m·2^e·10^s split into its integer part and whether the rest is a half or more.
Rounded Scale(std::uint32_t m, int e, int s) {
  if (s >= 0) {
    const Wide w = Multiply(kPow5[static_cast<std::size_t>(s)], m);  // m·5^s, times 2^(e+s)
    const int k = -(e + s);
    if (k <= 0) return {w.lo << -k, false};  // an integer below 10^10: w.hi is zero
    return ShiftRight(w, k);
  }
  const U128 ten = kPow10[static_cast<std::size_t>(-s)];
  return e >= 0 ? Divide(static_cast<U128>(m) << e, ten) : Divide(m, ten << -e);
}

char* PutExponent(int exponent, char* out) {
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude >= 10) *out++ = static_cast<char>('0' + magnitude / 10);
  else *out++ = '0';
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

}  // namespace

char* FormatGeneral(float value, int precision, char* out) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  if (bits >> 31) *out++ = '-';
  const std::uint32_t fraction = bits & 0x7FFFFFu;
  const auto biased = static_cast<int>((bits >> 23) & 0xFFu);
  const std::uint32_t m = biased == 0 ? fraction : fraction | 0x800000u;
  if (m == 0) {
    *out++ = '0';
    return out;
  }
  const int e = biased == 0 ? -149 : biased - 150;

  // |value| lies in [2^b, 2^(b+1)), so its decimal exponent is floor(b·log10 2) or one more.
  const int b = e + std::bit_width(m) - 1;
  int exponent = (b * 78913) >> 18;
  const std::uint64_t limit = static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(precision)]);
  Rounded r = Scale(m, e, precision - 1 - exponent);
  if (r.digits >= limit) r = Scale(m, e, precision - 1 - ++exponent);
  std::uint64_t digits = r.digits + (r.up ? 1 : 0);
  if (digits == limit) {
    digits /= 10;
    ++exponent;
  }

  char text[9];
  int count = precision;
  for (int i = precision - 1; i >= 0; --i, digits /= 10) text[i] = static_cast<char>('0' + digits % 10);
  while (count > 1 && text[count - 1] == '0') --count;

  if (exponent <= -5 || exponent >= precision) {
    *out++ = text[0];
    if (count > 1) {
      *out++ = '.';
      for (int i = 1; i < count; ++i) *out++ = text[i];
    }
    return PutExponent(exponent, out);
  }
  if (exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    for (int i = -1; i > exponent; --i) *out++ = '0';
    for (int i = 0; i < count; ++i) *out++ = text[i];
    return out;
  }
  for (int i = 0; i <= exponent; ++i) *out++ = i < count ? text[i] : '0';
  if (count > exponent + 1) {
    *out++ = '.';
    for (int i = exponent + 1; i < count; ++i) *out++ = text[i];
  }
  return out;
}

}  // namespace Tarnwick
