#pragma once
// PostProcessing: the post-processing stack as the game configures it: profiles holding one
// settings block per effect, a volume with its shared profile and its own instance, and the
// anti-aliasing modes of the camera's layer. Headless no effect is drawn; the blocks are
// only kept for whoever reads them.
#include <map>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

enum class PostProcessEffect {
  ColorGrading,
  DepthOfField,
  Bloom,
  Grain,
  LensDistortion,
  AmbientOcclusion,
  AutoExposure,
  ChromaticAberration,
  MotionBlur,
  Vignette,
  ScreenSpaceReflections,
};

// One effect's block; `enabled` applies only while `enabledOverride` is set, else the
// block keeps the value the profile was authored with.
struct PostProcessEffectSettings {
  bool enabled = true;
  bool enabledOverride = false;

  void OverrideEnabled(bool value) {
    enabledOverride = true;
    enabled = value;
  }
};

class PostProcessProfile {
 public:
  [[nodiscard]] bool HasSettings(PostProcessEffect effect) const { return settings_.contains(effect); }
  // Null when the profile has no block for the effect.
  [[nodiscard]] PostProcessEffectSettings* GetSetting(PostProcessEffect effect) {
    const auto it = settings_.find(effect);
    return it == settings_.end() ? nullptr : &it->second;
  }
  PostProcessEffectSettings& AddSettings(PostProcessEffect effect) { return settings_[effect]; }

 private:
  std::map<PostProcessEffect, PostProcessEffectSettings> settings_;
};

// A scene volume: sharedProfile is the authored asset, profile the volume's own copy that
// may be changed without touching the asset; weight (0 to 1) is how much the volume shows.
class PostProcessVolume : public Component {
 public:
  float weight = 1.0f;
  std::shared_ptr<PostProcessProfile> sharedProfile;
  std::shared_ptr<PostProcessProfile> profile;
};

enum class PostProcessAntialiasing {
  None = 0,
  FastApproximateAntialiasing = 1,
  SubpixelMorphologicalAntialiasing = 2,
  TemporalAntialiasing = 3,
};

struct FastApproximateAntialiasing {
  bool fastMode = false;
  bool keepAlpha = false;
};

struct SubpixelMorphologicalAntialiasing {
  enum class Quality { Low, Medium, High };
  Quality quality = Quality::High;
};

struct TemporalAntialiasing {
  float jitterSpread = 0.75f;
  float sharpness = 0.25f;
  float stationaryBlending = 0.95f;
  float motionBlending = 0.85f;
};

}  // namespace engine
