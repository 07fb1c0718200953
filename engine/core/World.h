#pragma once
// World: the engine runtime. It owns the scenes, time, every component in creation order
// and the routine scheduler, and runs the frame:
//   1. time advances
//   2. input devices are polled                     (FramePhase::PollInput hooks)
//   3. zero or more fixed steps: FixedUpdate, then  (FramePhase::FixedStep hooks)
//   4. Start of components not yet started, then Update of every active, enabled one, then
//      the delayed-call pass: the calls handed to CallDelayed before it began
//   5. routines waiting for frames, time, predicates or custom waits are resumed, then
//      animations advance                       (FramePhase::Animate hooks)
//   6. LateUpdate
//   7. rendering                                    (FramePhase::Render hooks)
//   8. routines waiting for the end of the frame are resumed
//   9. destroyed objects are released; scene loads advance one step (FramePhase::SceneStep)
// The game reads the platform statically (Time, the active scene, ...), so one world is
// current at a time: the one made last that still lives.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class Node;

enum class FramePhase { PollInput, FixedStep, Animate, Render, SceneStep };

struct WorldSettings {
  double headlessStep = 1.0 / 72.0;
  bool realtime = false;  // measure frame time with the wall clock
};

class World {
 public:
  explicit World(WorldSettings settings = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* TryCurrent();

  // Runs one frame in the fixed order above.
  void Frame();

  [[nodiscard]] TimeState& time() { return time_; }
  [[nodiscard]] const WorldSettings& settings() const { return settings_; }
  // The headless frame time from the next frame on (a test faking a slower or faster device).
  void SetHeadlessStep(double step) {
    if (step > 0.0) settings_.headlessStep = step;
  }
  [[nodiscard]] Random& random() { return random_; }

  // --- scenes ---
  Scene& CreateScene(std::string name);
  [[nodiscard]] Scene& activeScene() { return *activeScene_; }
  void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
  // The scene of nodes kept across scene loads, made when first asked for.
  Scene& persistentScene();
  [[nodiscard]] bool HasPersistentScene() const { return persistent_ != nullptr; }
  [[nodiscard]] std::vector<Scene*> scenes() const;
  // Destroys the scene's nodes and forgets it (the persistent scene stays).
  void RemoveScene(Scene& scene);
  // Moves a root node into the persistent scene.
  void KeepAcrossLoads(Node& node);

  // --- components in creation order (destroyed ones are skipped) ---
  template <class F>
  void ForEachComponent(F&& f) const {
    for (Component* component : components_)
      if (component) f(*component);
  }

  // --- frame hooks for the other stand-ins ---
  void AddPhaseHook(FramePhase phase, Delegate<void()> hook);
  void RemovePhaseHook(FramePhase phase, const Delegate<void()>& hook);

  // --- delayed calls ---
  // Runs `call` once in the next delayed-call pass (frame step 4, after Update), unless
  // `owner` has been destroyed by then. A call made during the pass waits for the next one.
  void CallDelayed(Ref<Object> owner, Delegate<void()> call);

  // --- application events ---
  void SetApplicationFocus(bool hasFocus);
  void SetApplicationPause(bool paused);
  [[nodiscard]] bool hasFocus() const { return hasFocus_; }
  // Quit at the end of this frame: OnApplicationQuit runs on every component, then
  // quitRequested() is true and the front end stops calling Frame().
  void RequestQuit() { quitPending_ = true; }
  [[nodiscard]] bool quitRequested() const { return quitDone_; }

  // --- used by Node, Component and routines ---
  void Register(Component& component);
  void Unregister(Component& component);
  void RefreshCalls(Component& component);
  void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
  // Releases what was buried after the first `count` objects now, not at the end of the frame.
  [[nodiscard]] std::size_t BuriedCount() const { return graveyard_.size(); }
  void ReleaseBuriedSince(std::size_t count);
  void ResumeRoutine(detail::RoutineState& state);
  static void DestroyRoutineFrame(detail::RoutineState& state);
  // Keeps a routine's state alive until the end of the frame: the wait lists hold plain
  // pointers, so a stopped or finished state is dropped from them before it is freed.
  void Retire(std::shared_ptr<detail::RoutineState> state) { retired_.push_back(std::move(state)); }

 private:
  void AdvanceTime();
  void RunFixedSteps();
  void RunStarts();
  template <Component::Hook hook>
  void RunPass();
  void RunDelayedCalls();
  void RunFrameWaits();
  void RunEndOfFrameWaits();
  void ReleaseDestroyed();
  void RunPhase(FramePhase phase);
  [[nodiscard]] bool WaitIsOver(const detail::RoutineState& state) const;
  // A wait of another kind than frames: true when over; one still waiting keeps its turn, one
  // whose check throws is stopped (kept out of the hot path).
  [[gnu::noinline]] bool OtherWaitIsOver(detail::RoutineState& state);
  void FileWait(detail::RoutineState& state);
  // A step that stopped its routine or reached its end (kept out of the hot path).
  [[gnu::noinline]] void EndStep(detail::RoutineState& state);
  void FinishRoutine(detail::RoutineState& state);

  WorldSettings settings_;
  TimeState time_;
  Random random_;
  std::chrono::steady_clock::time_point startClock_;
  std::chrono::steady_clock::time_point lastClock_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistent_ = nullptr;
  int nextSceneHandle_ = 1;

  // A slot per component, destroyed ones null until the end of the frame. The per-frame
  // passes read only the masks (Component::*_BIT of the hooks to call) until they call one,
  // eight slots at a time where none takes the hook.
  std::vector<Component*> components_;
  std::vector<std::uint8_t> calls_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startBatch_;  // RunStarts' working list, kept so a steady frame allocates nothing
  std::size_t destroyedSlots_ = 0;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<std::unique_ptr<Scene>> deadScenes_;

  // Routine waits; the spare vectors keep their capacity so a steady frame allocates nothing.
  std::vector<detail::RoutineState*> frameWaits_, frameWaitsKept_, frameWaitsWork_;
  std::vector<detail::RoutineState*> endOfFrameWaits_, endOfFrameWork_;
  std::vector<std::shared_ptr<detail::RoutineState>> retired_;

  struct DelayedCall {
    Ref<Object> owner;
    Delegate<void()> call;
  };
  std::vector<DelayedCall> delayedCalls_, delayedCallsWork_;

  // The components of the subtrees being activated or deactivated, nested walks stacked on top:
  // one list kept, so switching a node allocates nothing once it has grown.
  friend class Node;
  std::vector<Component*> activationWalk_;

  DelegateList<void()> phaseHooks_[5];
  bool hasFocus_ = true;
  bool quitPending_ = false;
  bool quitDone_ = false;
  World* previous_ = nullptr;
};

[[gnu::always_inline]] inline void World::ResumeRoutine(detail::RoutineState& state) {
  if (state.stopped || state.done) return;
  state.wait = detail::WaitKind::None;
  state.running = true;
  state.handle.resume();
  state.running = false;
  if (!state.reachedEnd && !state.stopped) {
    FileWait(state);
  } else {
    EndStep(state);
  }
}

// Every step of every routine that suspends ends here, with the wait it named: kept inline.
[[gnu::always_inline]] inline void World::FileWait(detail::RoutineState& state) {
  if (state.wait == detail::WaitKind::Frames) {  // the common wait; its frame is never this one
    state.resumeFrame = time_.frameCount + state.frames;
    frameWaits_.push_back(&state);
    return;
  }
  state.minFrame = time_.frameCount + 1;
  switch (state.wait) {
    case detail::WaitKind::EndOfFrame: endOfFrameWaits_.push_back(&state); break;
    case detail::WaitKind::Routine:
    case detail::WaitKind::None: break;  // resumed by the routine it waits for
    default: frameWaits_.push_back(&state); break;
  }
}

}  // namespace engine
