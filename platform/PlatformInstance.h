#pragma once
// PlatformInstance<T>: one entry of a per-platform list (splash screens, intro sequences):
// the entry counts on a platform whose flag its `platform` flags contain.
#include "platform/Platform.h"

namespace Roadmoor {

template <class T>
struct PlatformInstance {
  Platform platform = Platform::None;
  T instance{};

  [[nodiscard]] bool IsForCurrentPlatform() const { return PlatformExtensions::IsCurrentPlatform(platform); }
};

}  // namespace Roadmoor
