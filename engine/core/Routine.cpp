#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine::detail {

std::int64_t CurrentFrame() { return World::Current().time().frameCount; }
double CurrentTime() { return World::Current().time().time; }
double CurrentRealtime() { return World::Current().time().realtime; }

RoutineHandle StartNested(RoutineState& parent, Routine routine) {
  return parent.owner->StartRoutine(std::move(routine));
}

}  // namespace engine::detail
