/*
 * Advances the world in whole frames, by count or by scaled time.
 */
#include "engine/testing/HeadlessWorld.h"

namespace engine::testing {

HeadlessWorld::HeadlessWorld(WorldSettings settings) : world_(settings) {}

void HeadlessWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_.Frame();
}

void HeadlessWorld::StepSeconds(double seconds) {
  // The 1e-9 absorbs rounding in summed frame times, which could otherwise cost one extra frame.
  const double end = world_.time().time + seconds - 1e-9;
  while (world_.time().time < end) world_.Frame();
}

}  // namespace engine::testing
