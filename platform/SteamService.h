#pragma once
// SteamService ("SteamService"): the store's service. Its application identifier is a build
// secret: InitService reads it from the environment variable ROADMOOR_STORE_APP_ID, never
// from content, and nothing logs or saves it. Without it the store is off (one information
// line naming the variable); a value that is not an unsigned 32-bit number is one error
// naming the variable, and appID stays 0. Nothing initialises the store in this build.
#include <cstdint>
#include <string>

#include "framework/services/AbstractNeedInitService.h"

namespace Roadmoor {

class SteamService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "SteamService"; }
  void InitService() override;
  void Close() override {}

  std::uint32_t appID = 0;
};

}  // namespace Roadmoor
