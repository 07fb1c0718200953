#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine::detail {

void Suspend(RoutineState& state, WaitKind kind) { state.world->SuspendRoutine(state, kind); }
void SuspendFrames(RoutineState& state, std::int64_t frames) {
  state.resumeFrame = state.world->time().frameCount + frames;
  state.world->SuspendRoutine(state, WaitKind::Frames);
}
std::int64_t CurrentFrame() { return World::Current().time().frameCount; }
double CurrentTime() { return World::Current().time().time; }
double CurrentRealtime() { return World::Current().time().realtime; }

RoutineHandle StartNested(RoutineState& parent, Routine routine) {
  return parent.owner->StartRoutine(std::move(routine));
}

}  // namespace engine::detail
