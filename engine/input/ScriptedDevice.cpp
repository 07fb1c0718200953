#include "engine/input/ScriptedDevice.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"

namespace engine {
namespace {

// Each world's device is owned by the hook that polls it, so it dies with the world; the
// registry only watches it, and an expired entry is a world that has gone.
struct Registered {
  World* world;
  std::weak_ptr<ScriptedDevice> device;
};
std::vector<Registered> registry;

}  // namespace

ScriptedDevice* ScriptedDevice::FindForCurrentWorld() {
  std::erase_if(registry, [](const Registered& r) { return r.device.expired(); });
  World* world = World::TryCurrent();
  const auto it =
      std::find_if(registry.begin(), registry.end(), [&](const Registered& r) { return r.world == world; });
  return it == registry.end() ? nullptr : it->device.lock().get();
}

ScriptedDevice& ScriptedDevice::ForCurrentWorld() {
  if (ScriptedDevice* device = FindForCurrentWorld()) return *device;
  World& world = World::Current();
  auto device = std::make_shared<ScriptedDevice>();
  world.AddPhaseHook(FramePhase::PollInput, Delegate<void()>([device] { device->Poll(); }));
  registry.push_back({&world, device});
  return *device;
}

void ScriptedDevice::Poll() {
  down_.reset();
  // Last frame's taps come up.
  up_ = releaseNext_;
  pressed_ &= ~releaseNext_;
  releaseNext_.reset();

  // A key changes at most once a frame: a change queued behind another waits for the next.
  std::vector<Queued> later;
  for (const Queued& q : queued_) {
    const std::size_t i = Index(q.key);
    if (down_[i] || up_[i]) {
      later.push_back(q);
      continue;
    }
    if (q.change == Change::Release) {
      up_[i] = pressed_[i];
      pressed_.reset(i);
      held_.reset(i);
      continue;
    }
    down_[i] = !pressed_[i];
    pressed_.set(i);
    if (q.change == Change::Hold) held_.set(i);
    releaseNext_[i] = !held_[i];
  }
  queued_ = std::move(later);
}

}  // namespace engine
