#pragma once
// VideoPlayerBase: the player behind the video controller. moviePath is set once per
// playback (CreatePath keeps a path already set) and cleared by the controller's stop.
#include <optional>
#include <string>

#include "engine/render/Material.h"

namespace Roadmoor {

class VideoPlayerBase {
 public:
  virtual ~VideoPlayerBase() = default;

  [[nodiscard]] const std::optional<std::string>& path() const { return moviePath; }
  void CreatePath(const std::string& assetFileName) {
    if (!moviePath) moviePath = "Videos/" + assetFileName;
  }
  void Clear() { moviePath.reset(); }

  // How far the video has played.
  [[nodiscard]] virtual float Progress() const = 0;
  [[nodiscard]] virtual bool IsPrepared() const = 0;
  [[nodiscard]] virtual bool IsVideoPlaying() const = 0;
  virtual void PlayVideo() = 0;
  virtual void PauseVideo() = 0;
  virtual void ResumeVideo() = 0;
  virtual void StopVideo() = 0;
  // Gets the video at moviePath ready to render into the material's main texture.
  virtual void PrepareVideo(engine::Material* material) = 0;
  // Called on every frame of playback.
  virtual void UpdateWhilePlaying() = 0;

  std::optional<std::string> moviePath;
};

}  // namespace Roadmoor
