#pragma once
// VR_SubtitlesReferenceHolder: on the rig, what the VR subtitles and the gaze guidance follow:
// the camera and the point below the line of sight the subtitles float towards.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Roadmoor {

class VR_SubtitlesReferenceHolder : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Node> subtitlesTarget;
};

}  // namespace Roadmoor
