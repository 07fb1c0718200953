#pragma once
// Random numbers as the game draws them, deterministic for a given seed; and UUID v4 text.
#include <cstdint>
#include <random>
#include <string>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0x5eed1234u) : engine_(seed) {}
  void InitState(std::uint32_t seed) { engine_.seed(seed); }

  // Uniform in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform in [min, max): max is excluded; returns min when max <= min.
  int Range(int min, int max);
  // Uniform in [0, 1].
  float value() { return Range(0.0f, 1.0f); }

  // The world's generator, for code that reads the platform's static Random.
  static Random& Shared();

 private:
  std::mt19937 engine_;
};

// A random (version 4) UUID as 36 lower-case characters "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
std::string NewUuid();

}  // namespace engine
