#pragma once
// SphericalHarmonicsL2: an order-2 spherical-harmonics lighting value, nine basis
// coefficients for each of red, green and blue (basis 0 constant, 1-3 linear, 4-8 quadratic).
#include <array>

namespace engine {

struct SphericalHarmonicsL2 {
  static constexpr int kChannels = 3;
  static constexpr int kCoefficients = 9;

  std::array<std::array<float, kCoefficients>, kChannels> values{};

  float& operator()(int channel, int coefficient) { return values[channel][coefficient]; }
  float operator()(int channel, int coefficient) const { return values[channel][coefficient]; }

  friend SphericalHarmonicsL2 operator*(const SphericalHarmonicsL2& sh, float scale) {
    SphericalHarmonicsL2 result = sh;
    for (auto& channel : result.values)
      for (float& value : channel) value *= scale;
    return result;
  }
  friend SphericalHarmonicsL2 operator+(const SphericalHarmonicsL2& a, const SphericalHarmonicsL2& b) {
    SphericalHarmonicsL2 result = a;
    for (int c = 0; c < kChannels; ++c)
      for (int k = 0; k < kCoefficients; ++k) result.values[c][k] += b.values[c][k];
    return result;
  }
  friend bool operator==(const SphericalHarmonicsL2&, const SphericalHarmonicsL2&) = default;
};

}  // namespace engine
