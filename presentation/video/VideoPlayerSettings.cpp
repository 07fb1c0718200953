/*
 * Puts one shared material on both the quad and the image, so either can show the video.
 */
#include "presentation/video/VideoPlayerSettings.h"

namespace Roadmoor {

void VideoPlayerSettings::Awake() {
  if (!cutsceneMaterial) cutsceneMaterial = std::make_shared<engine::Material>();
  if (cutsceneQuad) cutsceneQuad->sharedMaterials = {cutsceneMaterial};
  if (cutsceneImage) cutsceneImage->material = cutsceneMaterial;
}

}  // namespace Roadmoor
