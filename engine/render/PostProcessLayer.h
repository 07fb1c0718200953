#pragma once
// PostProcessLayer: the post-processing stack of the camera on the same node: its
// anti-aliasing mode and the settings of the three anti-aliasing methods. Headless nothing
// is drawn; the values are kept for whoever reads them.
#include "engine/core/Component.h"
#include "engine/render/PostProcessing.h"

namespace engine {

class PostProcessLayer : public Component {
 public:
  PostProcessAntialiasing antialiasingMode = PostProcessAntialiasing::None;
  FastApproximateAntialiasing fastApproximateAntialiasing;
  SubpixelMorphologicalAntialiasing subpixelMorphologicalAntialiasing;
  TemporalAntialiasing temporalAntialiasing;
};

}  // namespace engine
