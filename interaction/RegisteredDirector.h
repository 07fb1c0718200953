#pragma once
// RegisteredDirector: a timeline director the narrative plays cutscenes on by name ("SubtitleDirector").
// isPlaying is true from Play or PlayCutscene until the director's stopped event. That
// event aborts any cutscene video playback and then runs the stored cutscene callback once.
// Once PlayCutscene has subscribed, the director stays subscribed, so a later Play's stop
// aborts the video as well (with no callback left to run). Without a director a cutscene
// logs one error and calls back at once, since nothing would ever end it.
// Pausable: while playing, a pause sets the root playable's speed to 0 and a resume to 1;
// a failure of those calls is logged and playback is left as it was.
#include <functional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/timeline/PlayableDirector.h"
#include "framework/updates/IPausable.h"
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

class RegisteredDirector : public RegisteredAssetBase<RegisteredDirector>, public IPausable {
 public:
  // How a stopped cutscene reaches the full-screen video controller: abort any playback,
  // then run the given step (at once when nothing plays). The ride root sets it; unset, no
  // video plays and the step runs at once.
  static inline std::function<void(std::function<void()> onAbortedPlayback)> abortVideoPlayback;

  // Set in the editor; when empty, the first director on the node or below is taken at
  // creation.
  engine::Ref<engine::PlayableDirector> director;
  std::vector<engine::TimelineAssetPtr> playables;  // listed for the editor, never read

  // Run time.
  engine::Delegate<void()> onFinishedPlayingCallback;
  bool isPlaying = false;

  void Play(const engine::TimelineAssetPtr& asset);
  void PlayCutscene(const engine::TimelineAssetPtr& asset, engine::Delegate<void()> onFinishedPlaying);
  // Stops the director; its stopped event follows.
  void Abort();

  void OnPause() override { SetRootSpeed(0.0); }
  void OnResume() override { SetRootSpeed(1.0); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnDirectorStopped(engine::PlayableDirector& stoppedDirector);
  void OnFullyStopped();
  void SetRootSpeed(double speed);
};

}  // namespace Roadmoor
