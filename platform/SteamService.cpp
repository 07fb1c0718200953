/*
 * Reads the store's application identifier into appID and then reports the start as finished,
 * whether or not a usable value was found.
 */
#include "platform/SteamService.h"

#include <charconv>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace Roadmoor {

void SteamService::InitService() {
  const std::optional<std::string> text = engine::Application::GetEnvironmentVariable("ROADMOOR_STORE_APP_ID");
  if (!text || text->empty()) {
    engine::Log::Info("[SteamService] ROADMOOR_STORE_APP_ID is not set: the store is off", this);
  } else {
    std::uint32_t value = 0;
    const char* end = text->data() + text->size();
    // Parsing stops at the first character that is no digit: "12x" gives 12 without an error, and
    // only comparing stop with end rejects it.
    const auto [stop, ec] = std::from_chars(text->data(), end, value);
    // The value itself stays out of the log.
    if (ec != std::errc() || stop != end)
      engine::Log::Error("[SteamService] ROADMOOR_STORE_APP_ID is not an unsigned 32-bit number: the store is off",
                         this);
    else
      appID = value;
  }
  initFinished.Invoke(this, true);
}

}  // namespace Roadmoor
