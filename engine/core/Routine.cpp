#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::detail {

std::int64_t CurrentFrame() { return World::Current().time().frameCount; }
double CurrentTime() { return World::Current().time().time; }
double CurrentRealtime() { return World::Current().time().realtime; }

RoutineHandle StartNested(RoutineState& parent, Routine routine) {
  return parent.owner->StartRoutine(std::move(routine));
}

}  // namespace engine::detail

namespace engine {

bool StepToEnd(Component& owner, Routine routine) {
  const RoutineHandle handle = owner.StartRoutine(std::move(routine));
  if (!handle.state()) return false;
  World& world = World::Current();
  for (int step = 0; step < MAX_STEPS_TO_END; ++step) {
    auto leaf = handle.state();
    if (!leaf || leaf->done || leaf->stopped) return true;
    // A routine waiting for another goes on when that one ends: step the innermost.
    while (leaf->wait == detail::WaitKind::Routine) {
      auto inner = leaf->awaited.lock();
      if (!inner || inner->done || inner->stopped) break;
      leaf = std::move(inner);
    }
    if (leaf->running) break;  // asked from inside its own step: it cannot be resumed now
    // The wait lists may still name it; they skip it once it has ended.
    world.ResumeRoutine(*leaf);
  }
  Log::Error("A routine stepped to its end did not end within the call", &owner);
  // Stop it with every routine it waits for.
  for (auto s = handle.state(); s && !s->done && !s->stopped; s = s->awaited.lock())
    s->owner->StopRoutine(RoutineHandle(s));
  return false;
}

}  // namespace engine
