#include "vr/OXRSubtitles.h"

#include "engine/core/Node.h"

namespace Roadmoor::VR {

void OXRSubtitles::OnPause() {
  if (subtitleCanvas) subtitleCanvas->SetActive(false);
}

void OXRSubtitles::OnResume() {
  if (subtitleCanvas && textAlpha != 0.0f) subtitleCanvas->SetActive(true);
}

}  // namespace Roadmoor::VR
