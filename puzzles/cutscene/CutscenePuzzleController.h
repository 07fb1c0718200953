#pragma once
// CutscenePuzzleController: a puzzle that is only a sequence of cutscene parts. Each part
// sends "Cutscene.<index>", may play a full-screen video, a timeline on the registered
// director "SubtitleDirector" and sounds, and ends on the overlay (still image, extra
// elements, a button bound to NextCutscene) additionalDelay seconds after its video ends (or
// after its start, without one). The sequence solves when a part past the last (or an empty
// entry) is asked for, or at the last part's overlay with lastCutsceneSolvesPuzzle.
//   StartPuzzle     cutscene camera on, the director looked up, assets freed, the first
//                   part when autoPlayFirstPart
//   NextCutscene    one request at a time: refused from a part's start until its video ends
//   pause/resume    the timeline's first root playable stops and goes on (registered objects
//                   are paused with every pause of the ride); a video pauses itself
// Every stop of the video controller, aborted or not, ends the part's video. A pending
// overlay belongs to its part: a part started before it shows cancels it. currentIndex is
// kept across starts, so a start after the end solves at once.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/updates/IPausable.h"
#include "interaction/RegisteredDirector.h"
#include "presentation/audio/RegisteredSoundEmitter.h"
#include "presentation/audio/SoundService.h"
#include "presentation/video/VideoController.h"
#include "presentation/video/VideoService.h"
#include "puzzles/RegisteredPuzzleSystem.h"

namespace Roadmoor {

class CutscenePuzzleController : public RegisteredPuzzleSystem, public IPausable {
 public:
  // One sound started with a part.
  struct AudioEventHandler {
    std::string eventName;  // an event path ("event:/...") or a driver-speech key
    std::string emitter;    // an emitter of the audio service's table
    SoundService::EventMode mode = SoundService::EventMode::Play;  // not consulted

    // The event on the named emitter; nothing without one.
    void Execute(SoundService& soundService) const;
    // The event path this handler plays.
    [[nodiscard]] std::string EventPath(SoundService& soundService) const;
  };

  struct CutscenePart {
    std::string cutsceneName;  // a video resource; empty: no video
    engine::TimelineAssetPtr timeline;
    float additionalDelay = 0.0f;  // seconds from the video's end (or the start) to the overlay
    std::shared_ptr<engine::Sprite> finalStillImage;
    engine::Ref<engine::RectTransform> additionalStillImageElements;
    bool autoStartNextPart = false;
    engine::Ref<engine::Node> firstSelected;
    std::vector<AudioEventHandler> audioHandlers;
  };

  static constexpr const char* DIRECTOR_NAME = "SubtitleDirector";

  // Set in the editor; an empty entry solves the puzzle when it is reached.
  std::vector<std::optional<CutscenePart>> cutsceneParts;
  bool autoPlayFirstPart = false;
  bool lastCutsceneSolvesPuzzle = false;
  engine::Ref<engine::RectTransform> overlay;
  engine::Ref<engine::Image> stillImage;
  engine::Ref<RegisteredSoundEmitter> voEmitter, soundEmitter;  // not read

  // Run time.
  engine::Ref<VideoController> controller;
  int currentIndex = -1;
  std::optional<CutscenePart> currentPart, lastPart;
  bool currentlyStartingNextCutscene = false;
  engine::Ref<VideoService> _videoService;
  engine::Ref<RegisteredDirector> director;
  bool isPuzzleRunning = false;

  void StartPuzzle() override;
  void UpdatePuzzle() override {}
  void SolvePuzzleSystem() override;

  // Bound in the editor (the overlay's button); the companion and the overlay ask the same.
  void NextCutscene();
  void StartCutscene(int index);
  void OnFinishedVideo();
  void ShowPartEnd();
  void CleanupPart();

  [[nodiscard]] bool CanPauseResume() const;
  void OnPause() override;
  void OnResume() override;

 protected:
  void OnDestroy() override;

 private:
  engine::Routine ShowPartEndAfter(float seconds);
  void CancelPendingPartEnd();
  void StopHearingVideo();
  [[nodiscard]] bool IsLastPart() const { return currentIndex == static_cast<int>(cutsceneParts.size()) - 1; }

  engine::RoutineHandle pendingPartEnd_;
};

}  // namespace Roadmoor
