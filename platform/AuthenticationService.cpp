/*
 * Connects a sign-in request to its answer through the busy flag and IsAuthenticated, while
 * listeners wait in a list that the answer empties. CreateHandler has to run before Authenticate.
 */
#include "platform/AuthenticationService.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/DefaultAuthenticationHandler.h"
#include "platform/GameCenterAdapter.h"

namespace Roadmoor {

void AuthenticationService::AfterAllInitialized() {
  if (autoAuthenticate && authenticationHandler) Authenticate();
}

void AuthenticationService::CreateHandler(bool /*gogIsAvailable*/) {
  authenticationHandler = std::make_unique<DefaultAuthenticationHandler>();
}

void AuthenticationService::AddOnAuthenticatedListener(Listener callback) {
  // Empty callbacks are dropped here because OnHandlerAnswered calls each stored one untested, and
  // an empty std::function throws.
  if (!callback) return;
  if (IsAuthenticated) {
    callback(true);
    return;
  }
  onAuthenticationFinished.push_back(std::move(callback));
}

void AuthenticationService::Authenticate() {
  if (IsBusy()) {
    engine::Log::Error("[SaveSystem] [AuthenticationService] Can't authenticate while busy with another operation!", this);
    return;
  }
  if (IsAuthenticated) {
    engine::Log::Error("[SaveSystem] [AuthenticationService] Can't authenticate twice!", this);
    return;
  }
  if (!authenticationHandler) {
    engine::Log::Error("[SaveSystem] [AuthenticationService] Can't authenticate without a handler!", this);
    return;
  }
  // Set before the handler runs, since it may answer inside the call and clear busy again.
  SetIsBusy(true);
  authenticationHandler->Authenticate([this](bool success) { OnHandlerAnswered(success); });
}

void AuthenticationService::OnHandlerAnswered(bool success) {
  // Both flags are settled before the listeners run, so after a failure a listener can call
  // Authenticate again.
  SetIsBusy(false);
  IsAuthenticated = success;
  if (success && authenticationHandler) authenticationHandler->LogUser();
  // Each listener once: one added while they run waits for the next result.
  std::vector<Listener> listeners = std::exchange(onAuthenticationFinished, {});
  // Looping over the moved-out list keeps the iteration valid when a listener adds another.
  for (const Listener& listener : listeners) listener(success);
}

std::string AuthenticationService::userID() const {
  return IsAuthenticated ? GameCenterAdapter::UserID() : "Unknown";
}

}  // namespace Roadmoor
