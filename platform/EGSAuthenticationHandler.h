#pragma once
// EGSAuthenticationHandler: the store's sign-in, which is not present in this build: it
// fails at once.
#include "platform/IAuthenticationHandler.h"

namespace Roadmoor {

class EGSAuthenticationHandler : public IAuthenticationHandler {
 public:
  void Authenticate(Callback callback) override {
    if (callback) callback(false);
  }
  void LogUser() override {}
};

}  // namespace Roadmoor
