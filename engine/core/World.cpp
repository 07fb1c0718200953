/*
 * Runs the engine's frame and keeps the lists it works through. Components stand in creation order
 * in components_, with a parallel byte of hook bits in calls_ that the passes scan. Destroying a
 * component empties its slot, and ReleaseDestroyed closes the gaps later, so indices hold while a
 * pass runs. A routine leaves a wait list to be resumed, then either files its next wait or goes
 * through EndStep. Lists that callbacks may add to are swapped out before they are walked.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {
namespace {
World*& CurrentSlot() {
  static World* current = nullptr;
  return current;
}
// Absorbs rounding in summed doubles: ten additions of 0.1 give 0.9999999999999999, which must
// still count as having reached 1.0.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

World::World(WorldSettings settings) : settings_(settings), previous_(CurrentSlot()) {
  CurrentSlot() = this;
  startClock_ = lastClock_ = std::chrono::steady_clock::now();
  activeScene_ = &CreateScene("Untitled");
}

World::~World() {
  // Tear every scene down so OnDisable and OnDestroy run, as at application quit.
  for (auto& scene : scenes_) {
    for (Node* root : scene->GetRootGameObjects()) Object::Destroy(root);
  }
  ReleaseDestroyed();
  frameWaits_.clear();
  endOfFrameWaits_.clear();
  scenes_.clear();
  // Done last, so that hooks and destructors run by the teardown above can still reach this world
  // through Current().
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}

World& World::Current() {
  World* w = CurrentSlot();
  if (!w) throw std::logic_error("No engine world exists");
  return *w;
}

World* World::TryCurrent() { return CurrentSlot(); }

// ----- the frame -----

void World::Frame() {
  AdvanceTime();                    // 1
  RunPhase(FramePhase::PollInput);  // 2
  RunFixedSteps();                  // 3
  RunStarts();                      // 4
  RunPass<Component::Hook::Update>();
  RunDelayedCalls();
  RunFrameWaits();                  // 5
  RunPhase(FramePhase::Animate);
  RunPass<Component::Hook::LateUpdate>();  // 6
  RunPhase(FramePhase::Render);     // 7
  RunEndOfFrameWaits();             // 8
  ReleaseDestroyed();               // 9
  RunPhase(FramePhase::SceneStep);
  // A request made anywhere in the frame is met here, after the rest of the frame has run.
  // quitDone_ keeps the hooks from running again if Frame is called once more.
  if (quitPending_ && !quitDone_) {
    ForEachComponent([](Component& c) {
      try {
        c.OnApplicationQuit();
      } catch (...) {
        LogCurrentException(c.Describe() + " OnApplicationQuit");
      }
    });
    quitDone_ = true;
  }
}

void World::CallDelayed(Ref<Object> owner, Delegate<void()> call) {
  if (call) delayedCalls_.push_back({std::move(owner), std::move(call)});
}

void World::RunDelayedCalls() {
  if (delayedCalls_.empty()) return;
  // A call may queue another one; the swap sends it to the other vector, so the one being walked
  // cannot reallocate under the loop.
  std::swap(delayedCalls_, delayedCallsWork_);
  for (auto& [owner, call] : delayedCallsWork_) {
    if (!owner) continue;
    try {
      call();
    } catch (...) {
      LogCurrentException("delayed call");
    }
  }
  delayedCallsWork_.clear();
}

void World::AdvanceTime() {
  auto& t = time_;
  double unscaled = settings_.headlessStep;
  if (settings_.realtime) {
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no earlier one to measure from, so it takes the headless step and not
    // the time spent since the world was made.
    unscaled = t.frameCount == 0 ? settings_.headlessStep : std::chrono::duration<double>(now - lastClock_).count();
    lastClock_ = now;
  }
  ++t.frameCount;
  t.unscaledDeltaTime = unscaled;
  // The cap comes before the scale: a 2 s hitch at timeScale 0.5 gives 1/3 * 0.5, about 0.167 s,
  // while unscaledDeltaTime stays 2.
  t.deltaTime = std::min(unscaled, t.maximumDeltaTime) * t.timeScale;
  // frameCount has already been raised, so 1 means the first frame. Later, a smoothed 0.010
  // meeting a deltaTime of 0.020 moves to 0.012.
  t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2;
  t.time += t.deltaTime;
  t.unscaledTime += unscaled;
  // With the real clock this is measured from construction, so it includes the time before the
  // first frame, which unscaledTime leaves out.
  t.realtime = settings_.realtime ? std::chrono::duration<double>(std::chrono::steady_clock::now() - startClock_).count()
                                  : t.realtime + unscaled;
}

void World::RunFixedSteps() {
  auto& t = time_;
  // Fixed time catches up with frame time in whole steps. With 1/72 s frames and 0.02 s steps,
  // frame 1 (0.0139) runs none, frames 2 (0.0278) and 3 (0.0417) one each, and frame 4 (0.0556)
  // none. maximumDeltaTime bounds the steps a long frame can ask for.
  while (t.fixedTime + t.fixedDeltaTime <= t.time + kTimeEpsilon) {
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    RunPass<Component::Hook::FixedUpdate>();
    RunPhase(FramePhase::FixedStep);
    t.inFixedStep = false;
  }
}

void World::RunStarts() {
  if (pendingStart_.empty()) return;
  // A component registered by some Start lands in the emptied pendingStart_ and gets its own Start
  // next frame.
  startBatch_.swap(pendingStart_);
  for (Component* c : startBatch_) {
    if (!c->IsAlive() || c->started_) continue;
    if (c->activeAndEnabled_) {
      // Set before RefreshCalls, so that the stored mask is computed from the new state.
      c->started_ = true;
      RefreshCalls(*c);
      c->Call(Component::Hook::Start);
    } else {
      pendingStart_.push_back(c);  // starts the first frame it is enabled
    }
  }
  startBatch_.clear();
}

template <Component::Hook hook>
void World::RunPass() {
  constexpr std::uint8_t hookBit = hook == Component::Hook::FixedUpdate ? Component::FIXED_UPDATE_BIT
                                   : hook == Component::Hook::Update    ? Component::UPDATE_BIT
                                                                        : Component::LATE_UPDATE_BIT;
  // Components created during the pass are appended and first called next frame.
  const std::size_t count = components_.size();
  // The multiplication copies the hook's bit into all eight bytes: a bit of 0x02 would give
  // 0x0202020202020202, so one AND tests eight masks, whatever the byte order.
  constexpr std::uint64_t anyOfEight = 0x0101010101010101ull * hookBit;
  for (std::size_t block = 0; block < count; block += 8) {
    const std::size_t end = std::min(block + 8, count);
    // A shorter last block is walked slot by slot, since reading eight bytes would run past the
    // masks. With 19 components, slots 16 to 18 go this way.
    if (end - block == 8) {
      std::uint64_t eight;
      std::memcpy(&eight, calls_.data() + block, sizeof eight);
      if (!(eight & anyOfEight)) continue;
    }
    for (std::size_t i = block; i < end; ++i) {
      // Read again for each slot, because a hook called earlier in the pass may have changed it.
      // Unregister clears the mask together with the pointer, so a set bit also means the slot is
      // not null.
      if (!(calls_[i] & hookBit)) continue;
      Component* c = components_[i];
      try {
        if constexpr (hook == Component::Hook::FixedUpdate) {
          c->FixedUpdate();
        } else if constexpr (hook == Component::Hook::Update) {
          c->Update();
        } else {
          c->LateUpdate();
        }
      } catch (...) {
        LogCurrentException(c->Describe() + (hook == Component::Hook::Update        ? " Update"
                                             : hook == Component::Hook::LateUpdate ? " LateUpdate"
                                                                                   : " FixedUpdate"));
      }
    }
  }
}

void World::RunPhase(FramePhase phase) {
  phaseHooks_[static_cast<int>(phase)].InvokeEach([] { LogCurrentException("frame hook"); });
}

void World::ReleaseDestroyed() {
  if (destroyedSlots_ > 0) {
    std::size_t kept = 0;
    // Closes the gaps in creation order, moving both vectors alike: A, null, C becomes A, C, and
    // C's slot_ goes from 2 to 1. Unregister and RefreshCalls find a component by that index.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      if (!components_[i]) continue;
      components_[kept] = components_[i];
      calls_[kept] = calls_[i];
      components_[kept]->slot_ = kept;
      ++kept;
    }
    components_.resize(kept);
    calls_.resize(kept);
    // IsAlive reads the component, so this must come before the graveyard is emptied.
    std::erase_if(pendingStart_, [](Component* c) { return !c->IsAlive(); });
    destroyedSlots_ = 0;
  }
  // A destructor may destroy more; release in rounds.
  while (!graveyard_.empty()) {
    // Moved to a local first, so that a destructor calling Bury adds to graveyard_ and not to the
    // vector being destroyed.
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();
  }
  deadScenes_.clear();
  if (!retired_.empty()) {
    auto gone = [](const detail::RoutineState* st) { return st->stopped || st->done; };
    std::erase_if(frameWaits_, gone);
    std::erase_if(endOfFrameWaits_, gone);
    retired_.clear();
  }
}

// With five objects buried and a count of 3, the last two are released. They are taken out of
// graveyard_ before they die, so anything their destructors bury stays there for a later release.
void World::ReleaseBuriedSince(std::size_t count) {
  if (count >= graveyard_.size()) return;
  std::vector<std::unique_ptr<Object>> dead(std::make_move_iterator(graveyard_.begin() + count),
                                            std::make_move_iterator(graveyard_.end()));
  graveyard_.resize(count);
  // Their world slots are already empty; the start list still names them.
  std::erase_if(pendingStart_, [](Component* c) { return !c->IsAlive(); });
  dead.clear();
}

// ----- routines -----

bool World::WaitIsOver(const detail::RoutineState& s) const {
  // FileWait sets minFrame to the next frame, so a wait of zero seconds begun in frame 10 ends in
  // frame 11 at the earliest.
  if (time_.frameCount < s.minFrame) return false;
  switch (s.wait) {
    case detail::WaitKind::Frames: return time_.frameCount >= s.resumeFrame;
    // Scaled time, so this wait stands still while timeScale is 0; a Realtime wait goes on.
    case detail::WaitKind::Seconds: return time_.time + kTimeEpsilon >= s.resumeTime;
    case detail::WaitKind::Realtime: return time_.realtime + kTimeEpsilon >= s.resumeTime;
    case detail::WaitKind::Predicate:
    case detail::WaitKind::Custom: return s.check(s.checkData);
    default: return false;
  }
}

bool World::OtherWaitIsOver(detail::RoutineState& s) {
  try {
    if (WaitIsOver(s)) return true;
    frameWaitsKept_.push_back(&s);
  } catch (...) {
    LogCurrentException(s.owner->Describe() + " routine wait");
    s.owner->StopRoutine(RoutineHandle(s.weak_from_this()));
  }
  return false;
}

void World::RunFrameWaits() {
  // Resumed routines file their next wait in the emptied frameWaits_. If A, B and C wait and only
  // B resumes and suspends again, the kept list is A, C, and the merge below makes the next order
  // A, C, B.
  frameWaitsWork_.swap(frameWaits_);
  for (detail::RoutineState* s : frameWaitsWork_) {
    if (s->stopped || s->done) continue;
    if (s->wait == detail::WaitKind::Frames) {
      if (time_.frameCount < s->resumeFrame) {  // never over before the frame after it suspended
        frameWaitsKept_.push_back(s);
        continue;
      }
    } else if (!OtherWaitIsOver(*s)) {
      continue;
    }
    ResumeRoutine(*s);
  }
  frameWaitsWork_.clear();
  // Those still waiting keep their turn ahead of the ones that suspended during this step.
  if (frameWaitsKept_.empty()) return;
  frameWaitsKept_.insert(frameWaitsKept_.end(), frameWaits_.begin(), frameWaits_.end());
  frameWaits_.clear();
  frameWaits_.swap(frameWaitsKept_);
}

void World::RunEndOfFrameWaits() {
  // A routine that waits for the end of the frame again goes into the emptied list and resumes
  // next frame, not in this loop.
  endOfFrameWork_.swap(endOfFrameWaits_);
  for (detail::RoutineState* s : endOfFrameWork_) {
    if (!s->stopped && !s->done) ResumeRoutine(*s);
  }
  endOfFrameWork_.clear();
}

void World::EndStep(detail::RoutineState& state) {
  if (!state.reachedEnd) {
    DestroyRoutineFrame(state);  // stopped during its own step: its frame goes now
    return;
  }
  if (state.error && *state.error) {
    // Taken out while the routine's frame still exists, as FinishRoutine destroys it. A routine
    // that threw still finishes, so those waiting for it are resumed.
    const auto error = std::exchange(*state.error, nullptr);
    try {
      std::rethrow_exception(error);
    } catch (...) {
      LogCurrentException(state.owner->Describe() + " routine");
    }
  }
  FinishRoutine(state);
}

void World::FinishRoutine(detail::RoutineState& state) {
  DestroyRoutineFrame(state);
  state.done = true;
  state.owner->Forget(&state);
  const auto waiters = std::move(state.waiters);
  for (const auto& w : waiters) {
    // Waiters are held weakly, so one already freed is skipped, as is one now waiting for
    // something else. The rest resume at once, not next frame, and a chain of routines can finish
    // within one call.
    if (auto parent = w.lock(); parent && parent->wait == detail::WaitKind::Routine) ResumeRoutine(*parent);
  }
}

// A coroutine may be destroyed only while suspended, which is why EndStep does this after resume()
// has returned. The cleared handle makes a second call do nothing.
void World::DestroyRoutineFrame(detail::RoutineState& state) {
  if (!state.handle) return;
  state.handle.destroy();
  state.handle = nullptr;
  state.error = nullptr;
}

// ----- components -----

void World::Register(Component& component) {
  component.slot_ = components_.size();
  components_.push_back(&component);
  calls_.push_back(component.CallMask());
  pendingStart_.push_back(&component);
}

// Empties the slot without erasing it, so the slots after it keep their indices during a pass. The
// identity check makes a second call do nothing, so destroyedSlots_ counts each slot once.
void World::Unregister(Component& component) {
  if (component.slot_ < components_.size() && components_[component.slot_] == &component) {
    components_[component.slot_] = nullptr;
    calls_[component.slot_] = 0;
    ++destroyedSlots_;
  }
}

// The passes see only the stored mask, so this must follow a change to whatever CallMask reads. An
// unregistered component fails the check, and its mask stays 0.
void World::RefreshCalls(Component& component) {
  if (component.slot_ < components_.size() && components_[component.slot_] == &component)
    calls_[component.slot_] = component.CallMask();
}

// ----- scenes -----

Scene& World::CreateScene(std::string name) {
  // Scenes are held by pointer, so references handed out stay valid when the vector grows.
  scenes_.push_back(std::make_unique<Scene>(std::move(name), nextSceneHandle_++));
  return *scenes_.back();
}

Scene& World::persistentScene() {
  if (!persistent_) {
    persistent_ = &CreateScene("DontDestroyOnLoad");
    persistent_->SetBuildIndex(-1);
  }
  return *persistent_;
}

std::vector<Scene*> World::scenes() const {
  std::vector<Scene*> list;
  for (const auto& s : scenes_)
    if (s.get() != persistent_) list.push_back(s.get());
  return list;
}

void World::RemoveScene(Scene& scene) {
  if (&scene == persistent_) return;
  for (Node* root : scene.GetRootGameObjects()) Object::Destroy(root);
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  scene.SetLoaded(false);
  deadScenes_.push_back(std::move(*it));  // destroyed nodes still point at it until released
  scenes_.erase(it);
  if (activeScene_ == &scene) {
    // The scene has left scenes_ by now and cannot be chosen again. The oldest remaining one takes
    // over, or a new empty one, since activeScene() dereferences the pointer.
    const auto remaining = scenes();
    activeScene_ = remaining.empty() ? &CreateScene("Untitled") : remaining.front();
  }
}

// Takes the whole tree, even when given a child. Ownership passes from the old parent list through
// a local pointer to the persistent scene, and the node itself does not move in memory, so root
// stays valid.
void World::KeepAcrossLoads(Node& node) {
  Node& root = node.root();
  Scene& target = persistentScene();
  if (root.scene_ == &target) return;
  auto owned = root.Detach();
  target.roots_.push_back(std::move(owned));
  root.MoveToScene(&target);
}

// ----- hooks and application events -----

void World::AddPhaseHook(FramePhase phase, Delegate<void()> hook) {
  // The enum value is the index, so phaseHooks_ needs a list for each FramePhase value.
  phaseHooks_[static_cast<int>(phase)].Add(std::move(hook));
}

void World::RemovePhaseHook(FramePhase phase, const Delegate<void()>& hook) {
  phaseHooks_[static_cast<int>(phase)].Remove(hook);
}

void World::SetApplicationFocus(bool hasFocus) {
  // Set before the broadcast, so handlers that ask hasFocus() get the new value.
  hasFocus_ = hasFocus;
  ForEachComponent([hasFocus](Component& c) {
    if (!c.activeAndEnabled_) return;
    try {
      c.OnApplicationFocus(hasFocus);
    } catch (...) {
      LogCurrentException(c.Describe() + " OnApplicationFocus");
    }
  });
}

void World::SetApplicationPause(bool paused) {
  ForEachComponent([paused](Component& c) {
    if (!c.activeAndEnabled_) return;
    try {
      c.OnApplicationPause(paused);
    } catch (...) {
      LogCurrentException(c.Describe() + " OnApplicationPause");
    }
  });
}

}  // namespace engine
