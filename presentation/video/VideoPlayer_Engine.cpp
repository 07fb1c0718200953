/*
 * Carries the controller's player calls over to the engine's video component and turns load
 * failures into a state the controller can step through. PrepareVideo loads the clip and records
 * in cannotPrepare_ whether it can be played; IsPrepared and PlayVideo go by that flag. StopVideo
 * clears the flags for the next playback.
 */
#include "presentation/video/VideoPlayer_Engine.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace Roadmoor {

namespace {

// Counts the errors logged while it lives.
class ErrorCounter final : public engine::LogSink {
 public:
  ErrorCounter() { engine::Log::AddSink(this); }
  ~ErrorCounter() override { engine::Log::RemoveSink(this); }
  // The log holds this object's address, so a copy would remove a sink that it never added.
  ErrorCounter(const ErrorCounter&) = delete;
  ErrorCounter& operator=(const ErrorCounter&) = delete;
  void Write(const engine::LogEntry& entry) override { errors += entry.level == engine::LogLevel::Error; }
  int errors = 0;
};

}  // namespace

float VideoPlayer_Engine::Progress() const {
  if (!engineVideo) return 0.0f;
  const auto count = engineVideo->frameCount();
  // Frame 60 of 240 gives 0.25; a count of 0, as before a clip is known, would otherwise divide by
  // zero.
  return count == 0 ? 0.0f : static_cast<float>(engineVideo->frame()) / static_cast<float>(count);
}

bool VideoPlayer_Engine::IsPrepared() const {
  return !engineVideo || cannotPrepare_ || engineVideo->isPrepared();
}

bool VideoPlayer_Engine::IsVideoPlaying() const {
  // A component that plays without a PrepareVideo call isn't counted as the controller's video.
  return videoStarted && engineVideo && engineVideo->isPlaying();
}

void VideoPlayer_Engine::PlayVideo() {
  // With nothing started, IsVideoPlaying stays false and the controller's next playing step moves
  // on to the stop.
  if (engineVideo && !cannotPrepare_) engineVideo->Play();
}

void VideoPlayer_Engine::PauseVideo() {
  if (engineVideo) engineVideo->Pause();
}

void VideoPlayer_Engine::ResumeVideo() { PlayVideo(); }

void VideoPlayer_Engine::StopVideo() {
  if (engineVideo) {
    engineVideo->Stop();
    engineVideo->targetTexture.reset();
  }
  videoStarted = false;
  cannotPrepare_ = false;
}

void VideoPlayer_Engine::PrepareVideo(engine::Material* material) {
  if (!engineVideo) return;
  videoStarted = true;
  engineVideo->targetTexture = material ? material->mainTexture : nullptr;
  const std::string path = moviePath.value_or("");
  std::shared_ptr<engine::VideoClip> clip;
  bool readerSaidWhy = false;
  {
    // The inner block limits the count to errors logged by this load, and unregisters the sink
    // before the message below is written.
    const ErrorCounter reader;
    clip = engine::Resources::Load<engine::VideoClip>(path);
    readerSaidWhy = reader.errors > 0;
  }
  // A file the reader could not read (whole) has had its line: the clip is simply not used.
  if (!clip && !readerSaidWhy) engine::Log::Error("Couldn't load cutscene file " + path);
  engineVideo->clip = clip;
  engineVideo->playOnAwake = false;
  engineVideo->waitForFirstFrame = true;
  engineVideo->SetFrame(0);
  engineVideo->isLooping = false;
  cannotPrepare_ = !clip || !clip->Check().empty();
  // The engine's player says why a clip it was given cannot be played.
  if (clip && !readerSaidWhy) engineVideo->Prepare();
}

}  // namespace Roadmoor
