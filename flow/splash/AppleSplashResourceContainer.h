#pragma once
// AppleSplashResourceContainer (asset menu "RoadmoorGame/AppleSplashResourceContainer"):
// sprites and videos made for several aspect ratios and sizes; each request picks the one
// that fits the device's screen best. Ratios count as equal within a relative 0.001.
#include <vector>

#include "flow/splash/AppleSplashSpriteResource.h"
#include "flow/splash/AppleSplashVideoResource.h"
#include "flow/splash/SpriteResourceContainerBase.h"
#include "presentation/video/VideoClipResource.h"

namespace Roadmoor {

class AppleSplashResourceContainer : public SpriteResourceContainerBase {
 public:
  // The sprite whose ratio is closest to the screen's; the first of equally close ones.
  // An empty list logs an error and names no sprite.
  [[nodiscard]] ResourceSprite GetSpriteResource() const override;
  // Among the videos of the ratio closest to the screen's: the lowest one still as high as
  // the screen, else the highest; on the "Macmini8,1" model the lowest. Logs what it saw.
  // An empty list logs an error and names no clip.
  [[nodiscard]] VideoClipResource GetVideoClipResource() const;

  [[nodiscard]] static float FloatDistance(float a, float b);

  std::vector<AppleSplashSpriteResource> spriteResources;
  std::vector<AppleSplashVideoResource> videoResources;
};

}  // namespace Roadmoor
