#pragma once
// AppleSplashVideoResource: a splash video with the picture size and aspect ratio it was
// made for, filled in from the clip itself.
#include "engine/core/Math.h"
#include "presentation/video/VideoClipResource.h"

namespace Roadmoor {

struct AppleSplashVideoResource {
  // Takes the clip and refreshes from it.
  bool OnClipValidate(const VideoClipResource& clip);
  // Reads width, height and their ratio from the clip when it names one that loads; the
  // values stay otherwise. Reports success either way.
  bool Refresh();

  VideoClipResource clipResource;
  engine::Vector2 resolution{0.0f};
  float aspectRatio = 0.0f;
};

}  // namespace Roadmoor
