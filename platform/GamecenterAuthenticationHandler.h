#pragma once
// GamecenterAuthenticationHandler: the sign-in through the game centre. The callback waits
// until the game centre answers, which this build's never does.
#include <string>

#include "platform/IAuthenticationHandler.h"

namespace Roadmoor {

class GamecenterAuthenticationHandler : public IAuthenticationHandler {
 public:
  void Authenticate(Callback callback) override;
  void LogUser() override {}

  // The game centre's answer: a failure is logged with its message, then the stored
  // callback runs once with the result.
  void HandleResultWithError(bool result, const std::string& errorMessage);

  Callback onAuthenticatedCallback;
};

}  // namespace Roadmoor
