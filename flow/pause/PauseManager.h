#pragma once
// PauseManager: the ride's pause model, a component of the ride root (GameManager).
// Participants are kept in one list per mode: All (every pause), HardPause and SoftPause.
// Entering a pause calls OnPause on the All list, then on the mode's own list (for All the
// All list twice); leaving calls OnResume on the same lists in the same order. A pause is
// never switched to another mode directly: leave it first.
//   hard   the narrative hub, the video, interactions, sound buses, time scale, cars
//   soft   the narrative hub, the video, interactions, the pause snapshot or voice line
// The general hub UpdateManager is in no list and keeps running.
//
// The user interface drives it (its menus' pause modes); the manager itself reacts to focus
// changes (OnApplicationFocus) by its AutoPauseMode:
//   FreezeGame      losing focus while not paused: hard pause; gaining focus while paused:
//                   resume, whatever mode and whoever entered it
//   OpenPauseMenu   losing focus while the scene service is Idle: the user interface opens
//                   the pause menu at once (its pause mode then pauses the game)
//   None            nothing
// Init fills the fixed participants in the ride root's start order; registered scene objects
// join All as they register. Deinit (when the ride root is destroyed, and when this
// component is) resumes a pause in force and empties every list. A participant destroyed while listed is
// skipped. Main thread only; participants must not (un)register themselves from OnPause or OnResume.
#include <array>
#include <vector>

#include "engine/data/Reflection.h"
#include "flow/pause/EngineTimePauser.h"
#include "flow/pause/InteractionPauser.h"
#include "framework/updates/IPausable.h"
#include "framework/updates/InterfaceRef.h"

namespace Roadmoor {

class PauseManager : public engine::Component {
 public:
  enum class PauseMode { None = 0, HardPause = 1, SoftPause = 2, All = 3 };
  enum class AutoPauseMode { None = 0, FreezeGame = 1, OpenPauseMenu = 2 };

  void Init();
  void Deinit();

  // mode is All, HardPause or SoftPause; a participant is listed at most once per mode.
  void RegisterPausable(IPausable* pausable, PauseMode mode);
  void UnregisterPausable(IPausable* pausable, PauseMode mode);
  [[nodiscard]] bool IsRegistered(const IPausable* pausable, PauseMode mode) const;

  // None resumes a pause in force (true) or does nothing (false); any other mode pauses
  // unless already paused (then false and nothing changes).
  bool EnterPause(PauseMode mode);
  // False when not paused.
  bool ExitPause();

  [[nodiscard]] bool IsPaused() const { return currentPauseMode_ != PauseMode::None; }
  [[nodiscard]] PauseMode CurrentPauseMode() const { return currentPauseMode_; }

  [[nodiscard]] AutoPauseMode autoPauseMode() const { return _autoPauseMode; }
  void SetAutoPauseMode(AutoPauseMode mode) { _autoPauseMode = mode; }

  EngineTimePauser pausableTime;
  InteractionPauser pausableInteractions;

  static void Describe(engine::TypeBuilder<PauseManager>& t);

 protected:
  void OnApplicationFocus(bool hasFocus) override;
  // The ride root's components go down in their own order; time and sound must not stay
  // paused when this one goes first.
  void OnDestroy() override { Deinit(); }

 private:
  using PausableList = std::vector<Tarnwick::Utility::InterfaceRef<IPausable>>;
  // The list of a mode; null for None.
  PausableList* ListOf(PauseMode mode);
  [[nodiscard]] const PausableList* ListOf(PauseMode mode) const;
  static void Call(const PausableList& list, bool pause);
  void Resume();

  AutoPauseMode _autoPauseMode = AutoPauseMode::OpenPauseMenu;
  bool _autoPauseInEditor = false;  // the editor's; not used by the game
  PauseMode currentPauseMode_ = PauseMode::None;
  // All, HardPause and SoftPause, by their order in PauseMode.
  std::array<PausableList, 3> pausableLists;
};

}  // namespace Roadmoor
