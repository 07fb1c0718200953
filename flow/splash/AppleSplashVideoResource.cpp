/*
 * Copies a clip's pixel size into the entry and derives the ratio from it, so 1920 by 1080 gives
 * about 1.7778. The height test keeps the division from dividing by zero.
 */
#include "flow/splash/AppleSplashVideoResource.h"

#include "engine/data/Resources.h"

namespace Roadmoor {

bool AppleSplashVideoResource::OnClipValidate(const VideoClipResource& clip) {
  clipResource = clip;
  return Refresh();
}

bool AppleSplashVideoResource::Refresh() {
  if (!clipResource.IsValid()) return true;
  const auto clip = engine::Resources::Load<engine::VideoClip>(clipResource.GetPath());
  if (clip && clip->height > 0) {
    resolution = {static_cast<float>(clip->width), static_cast<float>(clip->height)};
    aspectRatio = resolution.x / resolution.y;
  }
  return true;
}

}  // namespace Roadmoor
