#pragma once
// Result: what an audio call that reports by code returns. Codes print as their names
// ("ERR_INVALID_HANDLE") in log lines, through fmt and the game's composite formats.
#include <fmt/format.h>

#include <string_view>

namespace engine::audio {

enum class Result {
  OK,
  ERR_INVALID_HANDLE,  // the bank, bus, channel, event or instance is gone or never existed
  ERR_EVENT_NOTFOUND,  // no such path or parameter
  ERR_INVALID_PARAM,
  ERR_FILE_NOTFOUND,
  ERR_FILE_BAD,
  ERR_INTERNAL,
};

[[nodiscard]] std::string_view ResultName(Result result);

}  // namespace engine::audio

template <>
struct fmt::formatter<engine::audio::Result> : fmt::formatter<std::string_view> {
  template <class Context>
  auto format(engine::audio::Result result, Context& context) const {
    return fmt::formatter<std::string_view>::format(engine::audio::ResultName(result), context);
  }
};
