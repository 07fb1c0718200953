#pragma once
// IAuthenticationHandler: one platform's sign-in. Authenticate signs in and calls back with
// success (a handler may never call back); LogUser logs the signed-in user.
#include <functional>

namespace Roadmoor {

class IAuthenticationHandler {
 public:
  using Callback = std::function<void(bool)>;
  virtual ~IAuthenticationHandler() = default;
  virtual void Authenticate(Callback callback) = 0;
  virtual void LogUser() = 0;
};

}  // namespace Roadmoor
