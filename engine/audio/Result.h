#pragma once
// Result: what an audio call that reports by code returns.
namespace engine::audio {

enum class Result {
  OK,
  ERR_EVENT_NOTFOUND,  // no such path or parameter
};

}  // namespace engine::audio
