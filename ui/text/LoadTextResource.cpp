/*
 * Copies the asset's text into the label once; if either is missing, it logs an error and changes
 * nothing.
 */
#include "ui/text/LoadTextResource.h"

#include "engine/core/Log.h"

namespace Roadmoor {

void LoadTextResource::Start() {
  if (!text || !textAsset) {
    engine::Log::Error(
        "[LoadTextResource] " + engine::Component::Describe() + " has no label or no text asset", this);
    return;
  }
  text->SetText(textAsset->text());
}

}  // namespace Roadmoor
