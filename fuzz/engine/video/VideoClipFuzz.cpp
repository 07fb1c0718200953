// Feeds one input to the video clip reader as the fields of a clip description. Whatever it
// reads must be judged playable exactly when it has frames, a finite frame rate above 0, a
// picture size and a finite length; a clip judged unplayable is never prepared, a playable one is, and a
// frame set on it stays within the clip.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Reflection.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::World* world = [] {
    engine::Log::SetStderrEnabled(false);
    engine::RegisterVideoTypes();
    return new engine::World();
  }();
  (void)world;
  const auto json = engine::Json::parse(reinterpret_cast<const char*>(data),
                                        reinterpret_cast<const char*>(data) + size, nullptr, false);
  if (json.is_discarded()) return 0;
  auto clip = std::make_shared<engine::VideoClip>();
  const engine::TypeInfo* info = engine::TypeRegistry::Find("engine.VideoClip");
  if (!info) std::abort();
  engine::ReadContext context("fuzz.json");
  info->ReadFields(clip.get(), json, context);

  const bool playable = clip->frameCount > 0 && std::isfinite(clip->frameRate) && clip->frameRate > 0.0 &&
                        clip->width > 0 && clip->height > 0 &&
                        std::isfinite(static_cast<double>(clip->frameCount) / clip->frameRate);
  if (clip->Check().empty() != playable) std::abort();
  const double length = clip->length();
  if (!std::isfinite(length) || length < 0.0 || (playable && length <= 0.0)) std::abort();

  engine::Node& node = engine::Node::Create("Player");
  auto& player = node.AddComponent<engine::VideoPlayer>();
  player.clip = clip;
  player.Prepare();
  if (player.isPrepared()) std::abort();  // never within the call
  player.SetFrame(clip->frameCount / 2 + 7);
  if (playable ? (player.frame() < -1 || player.frame() >= clip->frameCount) : player.frame() != -1)
    std::abort();
  if (player.frameCount() != (playable ? static_cast<std::uint64_t>(clip->frameCount) : 0u)) std::abort();
  engine::Object::DestroyImmediate(&node);
  return 0;
}
