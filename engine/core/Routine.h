#pragma once
// Routine: a C++20 coroutine started on a component and resumed by the frame loop.
// Waits (each checked first in the frame after the routine suspended, in frame step 5
// unless said otherwise):
//   co_await NextFrame();            co_await Frames(n);
//   co_await WaitSeconds(s);         scaled time; never ends while timeScale is 0
//   co_await WaitRealtime(s);        unscaled real time
//   co_await WaitUntil(pred);        co_await WaitWhile(pred);
//   co_await WaitEndOfFrame();       frame step 8 of this frame
//   co_await customWait;             any CustomYieldInstruction, keepWaiting() once per frame
//   co_await SomeRoutine();          nested: starts at once on the same component, resumes
//                                    the caller the moment it ends
//   co_await handle;                 a routine already started elsewhere, likewise
// StepToEnd(owner, routine) runs a routine to its end within the call instead: every wait is
// taken as over at once, nested routines included, and no frame passes.
// A routine stops with its component (destroyed, or its node deactivated); an exception
// escaping a step is logged with its source and ends the routine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/RoutineArena.h"

namespace engine {

class Component;

// A wait object the engine checks once per frame until keepWaiting() is false.
class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool keepWaiting() = 0;
};

namespace detail {

enum class WaitKind { None, Frames, Seconds, Realtime, Predicate, Custom, EndOfFrame, Routine };

// What the frame loop reads of a routine every frame comes first, in one cache line.
// A step names its wait here as it suspends; the scheduler files it when the step returns.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  std::coroutine_handle<> handle;
  std::int64_t frames = 0;     // a Frames wait: how many, from the frame it suspended in
  std::int64_t minFrame = 0;   // first frame in which a wait other than Frames is checked
  std::int64_t resumeFrame = 0;
  WaitKind wait = WaitKind::None;
  bool running = false;
  bool stopped = false;
  bool done = false;
  bool reachedEnd = false;  // set by the coroutine itself, so the scheduler need not look at its frame
  double resumeTime = 0.0;
  bool (*check)(void*) = nullptr;  // predicate or custom wait, type-erased
  void* checkData = nullptr;
  std::exception_ptr* error = nullptr;  // the promise's slot for an escaped exception
  Component* owner = nullptr;
  std::vector<std::weak_ptr<RoutineState>> waiters;  // routines awaiting this one's end
  std::weak_ptr<RoutineState> awaited;               // the routine this one waits for, if any
};

}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Refers to a started routine; tells whether it still runs and lets it be stopped or awaited.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
  [[nodiscard]] bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
  }
  [[nodiscard]] std::shared_ptr<detail::RoutineState> state() const { return state_.lock(); }

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

namespace detail {

std::int64_t CurrentFrame();
double CurrentTime();
double CurrentRealtime();
RoutineHandle StartNested(RoutineState& parent, Routine routine);

// Awaited through the promise, which names the wait in the state and simply suspends: the
// commonest wait then keeps nothing of its own in the routine's frame.
struct FramesAwaiter {
  std::int64_t frames;
};

struct TimeAwaiter {
  double seconds;
  bool realtime;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto& s = *h.promise().state;
    s.resumeTime = (realtime ? CurrentRealtime() : CurrentTime()) + seconds;
    s.wait = realtime ? WaitKind::Realtime : WaitKind::Seconds;
  }
  void await_resume() const noexcept {}
};

template <class F, bool Until>
struct PredicateAwaiter {
  F predicate;
  static bool Done(void* self) {
    auto& p = static_cast<PredicateAwaiter*>(self)->predicate;
    return Until ? static_cast<bool>(p()) : !static_cast<bool>(p());
  }
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto& s = *h.promise().state;
    s.check = &Done;
    s.checkData = this;
    s.wait = WaitKind::Predicate;
  }
  void await_resume() const noexcept {}
};

struct CustomAwaiter {
  CustomYieldInstruction& wait;
  static bool Done(void* self) { return !static_cast<CustomYieldInstruction*>(self)->keepWaiting(); }
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto& s = *h.promise().state;
    s.check = &Done;
    s.checkData = &wait;
    s.wait = WaitKind::Custom;
  }
  void await_resume() const noexcept {}
};

struct EndOfFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    h.promise().state->wait = WaitKind::EndOfFrame;
  }
  void await_resume() const noexcept {}
};

// Waits for another routine's end; does not suspend when it has already ended.
struct HandleAwaiter {
  RoutineHandle target;
  bool await_ready() const noexcept { return !target.IsRunning(); }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) {
    auto child = target.state();
    if (!child || child->done || child->stopped) return false;
    auto& s = *h.promise().state;
    child->waiters.push_back(s.weak_from_this());
    s.awaited = child;
    s.wait = WaitKind::Routine;
    return true;
  }
  void await_resume() const noexcept {}
};

struct NestedAwaiter {
  Routine routine;
  RoutineHandle child;
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) {
    auto& s = *h.promise().state;
    child = StartNested(s, std::move(routine));
    if (s.stopped) return true;  // the child's first step stopped this routine: never resume it
    auto c = child.state();
    if (!c || c->done || c->stopped) return false;
    c->waiters.push_back(s.weak_from_this());
    s.awaited = c;
    s.wait = WaitKind::Routine;
    return true;
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

struct Routine::promise_type {
  detail::RoutineState* state = nullptr;  // owned by the scheduler once started
  std::exception_ptr error;

  // Frames live in the routine arena, beside their states.
  static void* operator new(std::size_t size) { return detail::AllocateRoutineBlock(size); }
  static void operator delete(void* frame, std::size_t size) noexcept {
    detail::FreeRoutineBlock(frame, size);
  }

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) const noexcept {
      if (h.promise().state) h.promise().state->reachedEnd = true;
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  template <class T>
  decltype(auto) await_transform(T&& awaitable) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_base_of_v<CustomYieldInstruction, U>) {
      return detail::CustomAwaiter{awaitable};
    } else if constexpr (std::is_same_v<U, Routine>) {
      return detail::NestedAwaiter{std::move(awaitable), {}};
    } else if constexpr (std::is_same_v<U, RoutineHandle>) {
      return detail::HandleAwaiter{awaitable};
    } else if constexpr (std::is_same_v<U, detail::FramesAwaiter>) {
      state->frames = awaitable.frames < 1 ? 1 : awaitable.frames;
      state->wait = detail::WaitKind::Frames;
      return std::suspend_always{};
    } else {
      return std::forward<T>(awaitable);
    }
  }
};

// Starts the routine on `owner` and resumes it, innermost awaited routine first, until it has
// ended; false when it could not be started, and false with an error line when it was asked
// from inside its own step or has not ended after MAX_STEPS_TO_END steps (it is stopped).
inline constexpr int MAX_STEPS_TO_END = 10000;
bool StepToEnd(Component& owner, Routine routine);

inline detail::FramesAwaiter NextFrame() { return {1}; }
inline detail::FramesAwaiter Frames(std::int64_t n) { return {n}; }
inline detail::TimeAwaiter WaitSeconds(double s) { return {s, false}; }
inline detail::TimeAwaiter WaitRealtime(double s) { return {s, true}; }
inline detail::EndOfFrameAwaiter WaitEndOfFrame() { return {}; }
// The same wait as an object to keep and await again (co_await eof).
using WaitForEndOfFrame = detail::EndOfFrameAwaiter;
template <class F>
detail::PredicateAwaiter<std::decay_t<F>, true> WaitUntil(F&& predicate) {
  return {std::forward<F>(predicate)};
}
template <class F>
detail::PredicateAwaiter<std::decay_t<F>, false> WaitWhile(F&& predicate) {
  return {std::forward<F>(predicate)};
}

}  // namespace engine
