/*
 * Tries to set a text until a localisation service is found, then disables the component to end
 * the Update calls. FindService fills locaService, and TrySetText either uses it or returns false
 * so that the next frame tries again.
 */
#include "ui/text/TextLocalizer.h"

#include "engine/core/Log.h"
#include "framework/services/ServiceLocator.h"
#include "ui/localization/LocalizationService.h"

using Tarnwick::Services::LocalizationService;
using Tarnwick::Services::ServiceLocator;

void TextLocalizer::Awake() {
  textComponent = GetComponent<engine::text::TextMesh>();
  // TrySetText passes the mesh on without checking it, so its absence has to be caught here.
  if (!textComponent)
    throw engine::MissingComponentError(
        "Text component is missing. TextLocalizer component requires a Text component on the same scene "
        "node.");
}

void TextLocalizer::Start() {
  FindService();
  if (TrySetText()) SetEnabled(false);
}

// Looked up before trying, so the text is set in the first frame the service is there.
void TextLocalizer::Update() {
  if (!locaService) FindService();
  if (TrySetText()) SetEnabled(false);
}

void TextLocalizer::FindService() {
  if (ServiceLocator::IsInstantiated())
    locaService = ServiceLocator::Instance()->GetService<LocalizationService>();
}

bool TextLocalizer::TrySetText() {
  if (!locaService) return false;
  engine::Log::Info("[Loca] [TextLocalizer] set text for key " + locakey, &node());
  locaService->SetTextMeshTextByKey(locakey, textComponent.Get(), nullptr);
  return true;
}
