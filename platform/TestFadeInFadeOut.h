#pragma once
// TestFadeInFadeOut: fades images and buttons of a test scene. BeginFading starts FadeRoutine:
// after fadePreDelay (at the earliest the next frame) onBegin runs; the "from" images are set
// to alpha 1 and the "to" images and the buttons' target graphics to 0 at once, then over
// fadeInTime the "from" images fade out and the others in; after fadeInTime the nodes of
// deactivateAfterFade are deactivated and onEnd runs. Missing entries are skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Roadmoor {

class TestFadeInFadeOut : public engine::Component {
 public:
  // Set in the editor.
  float fadeInTime = 1.0f;
  float fadePreDelay = 0.0f;
  engine::Ref<engine::Image> fadeFromImage;
  engine::Ref<engine::Image> fadeToImage;
  std::vector<engine::Ref<engine::Image>> fadeFromImages;
  std::vector<engine::Ref<engine::Image>> fadeToImages;
  std::vector<engine::Ref<engine::Button>> fadeInButtons;
  std::vector<engine::Ref<engine::Node>> deactivateAfterFade;
  engine::Event<> onBegin{"TestFadeInFadeOut.onBegin"};
  engine::Event<> onEnd{"TestFadeInFadeOut.onEnd"};

  void BeginFading() { StartRoutine(FadeRoutine()); }
  engine::Routine FadeRoutine();
};

}  // namespace Roadmoor
