#pragma once
// VideoClip: a video as the game reads it, a small description kept as a configuration asset:
//   {"type": "engine.VideoClip", "fields": {"width": 1920, "height": 1080,
//                                           "frameCount": 120, "frameRate": 30}}
// Descriptions are outside data: Check says why one cannot be played.
// What this stand-in cannot do: pictures, sound, decoding.
#include <cstdint>
#include <string>

#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"

namespace engine {

class VideoClip : public ConfigAsset {
 public:
  static void Describe(TypeBuilder<VideoClip>& t) {
    t.Field("width", &VideoClip::width, 0)
        .Field("height", &VideoClip::height, 0)
        .Field("frameCount", &VideoClip::frameCount, std::int64_t{0})
        .Field("frameRate", &VideoClip::frameRate, 0.0);
  }

  // Empty when the clip can be played, else why not.
  [[nodiscard]] std::string Check() const;
  // Seconds, 0 for a clip that cannot be played.
  [[nodiscard]] double length() const;

  int width = 0;
  int height = 0;
  std::int64_t frameCount = 0;
  double frameRate = 0.0;  // frames per second
};

}  // namespace engine
