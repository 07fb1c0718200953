/*
 * Produces a shake offset per update: three noise channels sampled at a moving position, scaled by
 * Magnitude and a fade level between 0 and 1. The fade rises, holds or falls according to the
 * flags that the constructors, StartFadeIn and StartFadeOut set, and CurrentState is derived from
 * those same flags.
 */
#include "engine/render/shake/CameraShakeInstance.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Hashes cell and seed to a repeatable slope from -1 (low 16 bits 0) to 1 (65535).
float Gradient(std::int32_t cell, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(cell) * 0x9E3779B1u ^ seed * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

}  // namespace

CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness, float fadeInTime,
                                         float fadeOutTime, std::uint32_t seed)
    : Magnitude(magnitude),
      Roughness(roughness),
      sustain_(false),
      fadeInDuration_(fadeInTime),
      fadeOutDuration_(fadeOutTime),
      fadingIn_(fadeInTime > 0),
      tick_(static_cast<float>(seed % 1024u) * 1.618034f + 0.37f),  // off the whole numbers (noise 0)
      seed_(seed) {
  if (!fadingIn_) {
    fade_ = 1.0f;
    fadingOut_ = true;
  }
}

// The delegated constructor starts fading out at once when there is no fade-in, so that flag is
// cleared here to hold the shake.
CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness, float fadeInTime,
                                         std::uint32_t seed)
    : CameraShakeInstance(magnitude, roughness, fadeInTime, 0.0f, seed) {
  sustain_ = true;
  fadingOut_ = false;
}

float CameraShakeInstance::Noise(float x, std::uint32_t seed) {
  const float cell = std::floor(x);
  const float f = x - cell;
  const auto i = static_cast<std::int32_t>(cell);
  const float a = Gradient(i, seed) * f;
  const float b = Gradient(i + 1, seed) * (f - 1.0f);
  const float u = f * f * (3.0f - 2.0f * f);
  // Slopes 1 and -1 meet at 0.5 halfway through a cell, the largest value possible; doubling
  // stretches the range to -1 to 1.
  return std::clamp(2.0f * (a + (b - a) * u), -1.0f, 1.0f);
}

Vector3 CameraShakeInstance::UpdateShake(float deltaTime) {
  if (fadingIn_) {
    // A 2 second fade-in updated by 0.5 adds 0.25. A fade-out begins only on the update after the
    // fade-in ends.
    fade_ += fadeInDuration_ > 0 ? deltaTime / fadeInDuration_ : 1.0f;
    if (fade_ >= 1.0f) {
      fade_ = 1.0f;
      fadingIn_ = false;
      if (!sustain_) fadingOut_ = true;
    }
  } else if (fadingOut_) {
    fade_ -= fadeOutDuration_ > 0 ? deltaTime / fadeOutDuration_ : 1.0f;
    if (fade_ <= 0.0f) fade_ = 0.0f;
  }
  tick_ += deltaTime * Roughness;
  const float amplitude = Magnitude * fade_;
  return Vector3(Noise(tick_, seed_), Noise(tick_, seed_ + 1u), Noise(tick_, seed_ + 2u)) * amplitude;
}

// The duration is for a fall from 1, so starting at 0.5 with a time of 2 reaches 0 after 1 second.
void CameraShakeInstance::StartFadeOut(float fadeOutTime) {
  if (fadeOutTime <= 0) fade_ = 0.0f;
  fadeOutDuration_ = fadeOutTime;
  fadingIn_ = false;
  fadingOut_ = true;
  sustain_ = false;
}

// Resumes from the current fade level and then holds until StartFadeOut.
void CameraShakeInstance::StartFadeIn(float fadeInTime) {
  if (fadeInTime <= 0) fade_ = 1.0f;
  fadeInDuration_ = fadeInTime;
  fadingIn_ = fade_ < 1.0f;
  fadingOut_ = false;
  sustain_ = true;
}

CameraShakeInstance::State CameraShakeInstance::CurrentState() const {
  if (fadingIn_) return State::FadingIn;
  if (fadingOut_) return fade_ > 0.0f ? State::FadingOut : State::Inactive;
  return State::Sustained;
}

}  // namespace engine
