#include "engine/video/VideoTypes.h"

#include "engine/video/VideoClip.h"

namespace engine {

void RegisterVideoTypes() { Reflect<VideoClip>("engine.VideoClip"); }

}  // namespace engine
