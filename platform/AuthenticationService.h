#pragma once
// AuthenticationService ("AuthenticationService"): the platform sign-in through the build's
// one handler (DefaultAuthenticationHandler: at once, with success).
//   AfterAllInitialized  Authenticate when autoAuthenticate, once a handler is installed;
//                        before CreateHandler it does nothing, so the start-up's own
//                        sign-in is the only one
//   CreateHandler        installs the build's handler
//   Authenticate         refused with one error while busy, once signed in, or without a
//                        handler; otherwise busy until the handler answers
// The answer clears busy, sets IsAuthenticated, logs the user on success, then calls each
// waiting listener once; a listener added during those calls waits for the next sign-in. A
// successful sign-in is final; a failed one may be retried.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Reflection.h"
#include "framework/services/AbstractNeedInitService.h"
#include "platform/IAuthenticationHandler.h"

namespace Roadmoor {

class AuthenticationService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  using Listener = std::function<void(bool)>;

  [[nodiscard]] std::string Name() const override { return "AuthenticationService"; }
  void InitService() override { initFinished.Invoke(this, true); }
  void AfterAllInitialized() override;
  void Close() override {}

  // The store flag changes nothing in this build.
  void CreateHandler(bool gogIsAvailable);
  // At once with true when already signed in, else once with the next sign-in result.
  void AddOnAuthenticatedListener(Listener callback);
  void Authenticate();

  // The game centre's user id when signed in, else "Unknown".
  [[nodiscard]] std::string userID() const;

  bool autoAuthenticate = true;
  std::unique_ptr<IAuthenticationHandler> authenticationHandler;
  bool IsAuthenticated = false;
  // Kept for the platforms; nothing in this build sets or reads it.
  bool IsOffline = false;

  static void Describe(engine::TypeBuilder<AuthenticationService>& t) {
    t.Field("autoAuthenticate", &AuthenticationService::autoAuthenticate, true);
  }

 private:
  void OnHandlerAnswered(bool success);

  std::vector<Listener> onAuthenticationFinished;
};

}  // namespace Roadmoor
