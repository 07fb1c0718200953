/*
 * Writes the label once per enable, so a text set elsewhere in the meantime is replaced the next
 * time the component is enabled.
 */
#include "ui/text/DisplayApplicationVersion.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "framework/services/ServiceLocator.h"
#include "ui/localization/TranslationUtils.h"

namespace Roadmoor {

void DisplayApplicationVersion::OnEnable() {
  // Comes before the label check: without a locator the label keeps its text and a missing label
  // goes unreported.
  if (!Tarnwick::Services::ServiceLocator::IsInstantiated()) return;
  if (!text) {
    engine::Log::Error("[DisplayApplicationVersion] " + engine::Component::Describe() + " has no label",
                       this);
    return;
  }
  text->SetText(Cindervale::TranslationUtils::Translate1("Settings.Extras.Version",
                                                         engine::Application::version(), true, 0, true));
}

}  // namespace Roadmoor
