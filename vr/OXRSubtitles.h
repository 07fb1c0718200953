#pragma once
// OXRSubtitles: the VR subtitle canvas as the pause model sees it. Pause deactivates the
// canvas; resume activates it again unless its text is fully transparent. textAlpha stands
// for the subtitle text's alpha until the text component exists.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/updates/IPausable.h"

namespace Roadmoor::VR {

class OXRSubtitles : public engine::Component, public Roadmoor::IPausable {
 public:
  void OnPause() override;
  void OnResume() override;

  engine::Ref<engine::Node> subtitleCanvas;
  float textAlpha = 0.0f;
};

}  // namespace Roadmoor::VR
