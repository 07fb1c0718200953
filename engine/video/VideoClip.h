#pragma once
// VideoClip: a video as the game reads it: its picture size in pixels and its length, kept
// as a configuration asset ({"type": "engine.VideoClip", "fields": {"width": 1920, ...}}).
// What this stand-in cannot do: frames, sound, decoding.
#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"

namespace engine {

class VideoClip : public ConfigAsset {
 public:
  static void Describe(TypeBuilder<VideoClip>& t) {
    t.Field("width", &VideoClip::width, 0).Field("height", &VideoClip::height, 0).Field("length", &VideoClip::length, 0.0);
  }

  int width = 0;
  int height = 0;
  double length = 0.0;  // seconds
};

}  // namespace engine
