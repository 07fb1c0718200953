#pragma once
// VideoClipResource: a video clip by its path below a resource folder, loaded only when asked.
#include "engine/video/VideoClip.h"
#include "framework/references/ResourceAsset.h"

namespace Roadmoor {

class VideoClipResource : public ResourceAsset<engine::VideoClip> {};

}  // namespace Roadmoor
