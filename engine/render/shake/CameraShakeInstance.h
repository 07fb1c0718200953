#pragma once
// CameraShakeInstance: one shake of the camera-shake stand-in: a deterministic smooth noise
// whose strength is magnitude times the shake's fade and whose speed through the noise is
// its roughness. A one-shot shake fades in, then straight out, and becomes inactive; a
// sustained shake fades in and holds until StartFadeOut. It cannot stand for any particular
// facility's exact motion: only the operations the game calls exist.
// UpdateShake(dt) advances the fade and the noise and gives the offset of this frame, one
// noise per axis in [-1, 1] times magnitude times fade; the shaker scales it by the two
// influences for position and rotation (degrees).
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class CameraShakeInstance {
 public:
  enum class State { FadingIn, FadingOut, Sustained, Inactive };

  // A one-shot shake.
  CameraShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                      std::uint32_t seed);
  // A sustained shake: fades in over fadeInTime, then holds.
  CameraShakeInstance(float magnitude, float roughness, float fadeInTime, std::uint32_t seed);

  float Magnitude;
  float Roughness;
  Vector3 PositionInfluence{0.15f, 0.15f, 0.15f};
  Vector3 RotationInfluence{1.0f, 1.0f, 1.0f};
  bool DeleteOnInactive = true;

  Vector3 UpdateShake(float deltaTime);
  void StartFadeOut(float fadeOutTime);
  void StartFadeIn(float fadeInTime);

  [[nodiscard]] State CurrentState() const;
  [[nodiscard]] float NormalizedFadeTime() const { return fade_; }

  // Smooth gradient noise of x in [-1, 1]: 0 at whole x, the same for the same x and seed.
  [[nodiscard]] static float Noise(float x, std::uint32_t seed);

 private:
  bool sustain_;
  float fadeInDuration_;
  float fadeOutDuration_;
  float fade_ = 0.0f;
  bool fadingIn_;
  bool fadingOut_ = false;
  float tick_;
  std::uint32_t seed_;
};

}  // namespace engine
