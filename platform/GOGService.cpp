/*
 * Takes both credentials or neither, since an empty value counts as unset, then reports
 * initialisation as finished in either case, so that a listener of initFinished still hears from a
 * store that is off.
 */
#include "platform/GOGService.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace Roadmoor {

void GOGService::InitService() {
  const std::optional<std::string> id = engine::Application::GetEnvironmentVariable("ROADMOOR_STORE_CLIENT_ID");
  const std::optional<std::string> secret =
      engine::Application::GetEnvironmentVariable("ROADMOOR_STORE_CLIENT_SECRET");
  if (id && !id->empty() && secret && !secret->empty()) {
    gogClientID = *id;
    gogClientSecret = *secret;
  } else {
    engine::Log::Info(
        "[GOGService] ROADMOOR_STORE_CLIENT_ID and ROADMOOR_STORE_CLIENT_SECRET are not both set: the store is off",
        this);
  }
  initFinished.Invoke(this, true);
}

}  // namespace Roadmoor
