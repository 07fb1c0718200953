/*
 * Awake and Start both lead to Check, and runlevel lets just one of them through.
 */
#include "framework/utility/AutoDisableOrDestroy.h"

namespace Tarnwick::Utilities {

void AutoDisableOrDestroy::Awake() {
  if (runlevel == Runlevel::CREATION) Check();
}

void AutoDisableOrDestroy::Start() {
  if (runlevel == Runlevel::START) Check();
}

void AutoDisableOrDestroy::Check() {
  // One set flag is enough; buildtargetAlways starts true, so the component reacts until that is
  // cleared.
  const bool matchesThisBuild = buildtargetAlways || buildtargetNoCheats || buildtargetRelease ||
                                buildtargetStorePublic || buildtargetNoProfile || buildtargetNoConsole;
  if (!matchesThisBuild) return;
  if (reaction == Reaction::DESTROY) {
    engine::Object::Destroy(&node());
  } else {
    node().SetActive(false);
  }
}

}  // namespace Tarnwick::Utilities
