#pragma once
// AuthenticationService: the platform sign-in. This build's handler signs in at once, with
// success. The service is busy from Authenticate until the handler answers; the waiting
// listeners are each called once with the result.
#include <functional>
#include <string>
#include <vector>

#include "framework/services/AbstractNeedInitService.h"

namespace Roadmoor {

class AuthenticationService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  using Listener = std::function<void(bool)>;

  [[nodiscard]] std::string Name() const override { return "AuthenticationService"; }
  void InitService() override { initFinished.Invoke(this, true); }
  void Close() override {}

  // Installs the build's handler; the store flag changes nothing in this build.
  void CreateHandler(bool gogIsAvailable);
  // At once with true when already signed in, else once with the next sign-in result.
  void AddOnAuthenticatedListener(Listener callback);
  // Refused (one error) while busy and once signed in; without a handler the sign-in fails.
  void Authenticate();

  bool IsAuthenticated = false;

 private:
  void OnHandlerAnswered(bool success);

  std::function<void(Listener)> authenticationHandler;
  std::vector<Listener> onAuthenticationFinished;
};

}  // namespace Roadmoor
