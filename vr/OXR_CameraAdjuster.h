#pragma once
// OXR_CameraAdjuster: the editor's list of the cameras set up for VR and the rig template
// they were set up with; nothing reads it at run time.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace Roadmoor::VR {

class OXR_CameraAdjuster : public engine::Component {
 public:
  std::vector<std::string> registeredCameras;
  engine::Ref<engine::Node> rigTemplate;

  static void Describe(engine::TypeBuilder<OXR_CameraAdjuster>& t) {
    t.Field("registeredCameras", &OXR_CameraAdjuster::registeredCameras)
        .Field("rigTemplate", &OXR_CameraAdjuster::rigTemplate);
  }
};

}  // namespace Roadmoor::VR
