#include "platform/AuthenticationService.h"

#include "engine/core/Log.h"

namespace Roadmoor {

void AuthenticationService::CreateHandler(bool /*gogIsAvailable*/) {
  authenticationHandler = [](const Listener& callback) {
    if (callback) callback(true);
  };
}

void AuthenticationService::AddOnAuthenticatedListener(Listener callback) {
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
    engine::Log::Error("[SaveSystem] [AuthenticationService] No authentication handler; call CreateHandler first", this);
    OnHandlerAnswered(false);
    return;
  }
  SetIsBusy(true);
  authenticationHandler([this](bool success) { OnHandlerAnswered(success); });
}

void AuthenticationService::OnHandlerAnswered(bool success) {
  IsAuthenticated = success;
  if (IsBusy()) SetIsBusy(false);
  // One-shot: a listener added while they run waits for the next result.
  std::vector<Listener> listeners = std::move(onAuthenticationFinished);
  onAuthenticationFinished.clear();
  for (const Listener& listener : listeners) listener(success);
}

}  // namespace Roadmoor
