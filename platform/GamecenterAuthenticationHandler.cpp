/*
 * Parks the caller's callback in a member until the answer reaches HandleResultWithError. The
 * request captures this, so the handler must outlive it, and a second Authenticate replaces a
 * callback still waiting.
 */
#include "platform/GamecenterAuthenticationHandler.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/GameCenterAdapter.h"

namespace Roadmoor {

void GamecenterAuthenticationHandler::Authenticate(Callback callback) {
  onAuthenticatedCallback = std::move(callback);
  GameCenterAdapter::Authenticate(
      [this](bool result, const std::string& errorMessage) { HandleResultWithError(result, errorMessage); });
}

void GamecenterAuthenticationHandler::HandleResultWithError(bool result, const std::string& errorMessage) {
  if (!result) {
    if (errorMessage.empty())
      engine::Log::Error("[SaveSystem] [AuthenticationService] Authentification failed!");
    else
      engine::Log::Error("[SaveSystem] [AuthenticationService] Authentification failed: " + errorMessage);
  }
  // Emptied before the call, so a callback that calls Authenticate again keeps its newly stored
  // one.
  Callback callback = std::exchange(onAuthenticatedCallback, nullptr);
  if (callback) callback(result);
}

}  // namespace Roadmoor
