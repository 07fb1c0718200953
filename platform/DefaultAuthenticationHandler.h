#pragma once
// DefaultAuthenticationHandler: this build's sign-in, successful at once.
#include "platform/IAuthenticationHandler.h"

namespace Roadmoor {

class DefaultAuthenticationHandler : public IAuthenticationHandler {
 public:
  void Authenticate(Callback callback) override {
    if (callback) callback(true);
  }
  void LogUser() override {}
};

}  // namespace Roadmoor
