/*
 * Carries a component through its life: hooks, enabled state, routines and destruction. State
 * changes funnel into SetActiveAndEnabled, which updates the world's call mask and then runs the
 * hook through Call, where exceptions are logged and stop. Routine states are shared between the
 * component's list and the handles given out, and pass to the world when they end here.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/SlabArena.h"
#include "engine/core/World.h"

namespace engine {
namespace {

const char* HookName(int hook) {
  // Indexed by the numeric value of Component::Hook, so both lists must keep the same order and
  // length.
  static const char* names[] = {"Awake",           "OnEnable",         "Start",     "FixedUpdate",
                                "Update",          "LateUpdate",       "OnDisable", "OnDestroy",
                                "OnBecameVisible", "OnBecameInvisible"};
  return names[hook];
}

// Never destroyed: a component held by a static object may be freed after this would be.
SlabArena& ComponentArena() {
  static SlabArena* const arena = new SlabArena;
  return *arena;
}

std::string Demangle(const char* mangled) {
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string result = status == 0 && plain ? plain : mangled;
  // The demangler allocates its result with malloc, hence free; on failure the pointer is null,
  // which free accepts.
  std::free(plain);
  return result;
}

}  // namespace

void* Component::operator new(std::size_t size) { return ComponentArena().Allocate(size); }

void Component::operator delete(void* component, std::size_t size) noexcept { ComponentArena().Free(component, size); }

Component::Component() = default;
Component::~Component() = default;

std::string Component::Describe() const {
  return Demangle(typeid(*this).name()) + " on '" + (node_ ? node_->name() : std::string("?")) + "'";
}

void Component::Call(Hook hook) {
  try {
    switch (hook) {
      case Hook::Awake: Awake(); break;
      case Hook::OnEnable: OnEnable(); break;
      case Hook::Start: Start(); break;
      case Hook::FixedUpdate: FixedUpdate(); break;
      case Hook::Update: Update(); break;
      case Hook::LateUpdate: LateUpdate(); break;
      case Hook::OnDisable: OnDisable(); break;
      case Hook::OnDestroy: OnDestroy(); break;
      case Hook::OnBecameVisible: OnBecameVisible(); break;
      case Hook::OnBecameInvisible: OnBecameInvisible(); break;
    }
  } catch (...) {
    LogCurrentException(Describe() + " " + HookName(static_cast<int>(hook)));
  }
}

void Component::NotifyVisibility(bool visible) {
  if (activeAndEnabled_) Call(visible ? Hook::OnBecameVisible : Hook::OnBecameInvisible);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive node only enabled_ changes and no hook runs. The liveness test comes first, so
  // node_ is not followed for a destroyed component.
  if (!IsAlive() || !node_->activeInHierarchy()) return;
  SetActiveAndEnabled(enabled_ && node_->activeInHierarchy());
}

// The base hooks run only for classes without their own: the loop stops calling them.
void Component::FixedUpdate() { MarkUnused(FIXED_UPDATE_BIT); }
void Component::Update() { MarkUnused(UPDATE_BIT); }
void Component::LateUpdate() { MarkUnused(LATE_UPDATE_BIT); }

// Bits only accumulate, and CallMask subtracts them from 7: once the empty Update has run, 7 & ~2
// leaves 5, so FixedUpdate and LateUpdate are still called.
void Component::MarkUnused(std::uint8_t hookBit) {
  unusedHooks_ |= hookBit;
  World::Current().RefreshCalls(*this);
}

// The flag and mask change before the hook runs, so a hook that calls SetEnabled sees the new
// state and nests correctly, and repeating the same value does nothing.
void Component::SetActiveAndEnabled(bool value) {
  if (activeAndEnabled_ == value) return;
  activeAndEnabled_ = value;
  World::Current().RefreshCalls(*this);
  Call(value ? Hook::OnEnable : Hook::OnDisable);
}

// The order matters: OnDisable runs only if the component was active, and routines end before
// OnDestroy. Handing the component to its node comes last, because nothing here may use it
// afterwards.
void Component::DestroyNow() {
  SetActiveAndEnabled(false);
  StopAllRoutines();
  if (awoken_) Call(Hook::OnDestroy);
  MarkDestroyed();
  auto& world = World::Current();
  world.Unregister(*this);
  node_->DestroyComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !node_->activeInHierarchy()) {
    Log::Error("Routine couldn't be started because the node '" + (node_ ? node_->name() : std::string()) +
                   "' is inactive or destroyed",
               this);
    return {};
  }
  // From here the frame belongs to the state rather than to the Routine argument; an empty routine
  // yields an empty handle.
  auto handle = routine.Release();
  if (!handle) return {};
  auto state = std::allocate_shared<detail::RoutineState>(detail::RoutineAllocator<detail::RoutineState>());
  state->handle = handle;
  state->error = &handle.promise().error;
  state->owner = this;
  handle.promise().state = state.get();
  // Listed before its first step, so a routine that stops its own component's routines during that
  // step is found. The local shared pointer keeps the state valid until the return.
  routines_.push_back(state);
  World::Current().ResumeRoutine(*state);
  return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  auto state = handle.state();
  if (!state || state->owner != this || state->done || state->stopped) return;
  state->stopped = true;
  // A coroutine may be destroyed only while suspended. One that stops itself is still running, so
  // it is just marked stopped here.
  if (!state->running) World::DestroyRoutineFrame(*state);
  Forget(state.get());
}

void Component::StopAllRoutines() {
  // The list is moved out first: destroying a frame runs the destructors of its locals, and if
  // these start or stop routines they must not alter the vector being walked.
  auto routines = std::move(routines_);
  routines_.clear();
  auto& world = World::Current();
  for (auto& state : routines) {
    if (!state->done && !state->stopped) {
      state->stopped = true;
      if (!state->running) World::DestroyRoutineFrame(*state);
    }
    world.Retire(std::move(state));
  }
}

// Matches by address and does nothing when the state is no longer listed, as after StopAllRoutines
// has emptied the list.
void Component::Forget(const detail::RoutineState* state) {
  auto it = std::find_if(routines_.begin(), routines_.end(), [state](const auto& s) { return s.get() == state; });
  if (it == routines_.end()) return;
  World::Current().Retire(std::move(*it));
  routines_.erase(it);
}

}  // namespace engine
