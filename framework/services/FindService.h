#pragma once
// The running locator's service of exactly T, or null when there is no locator or no such
// service: for code that may run before the start-up queues or after the locator is gone.
#include "framework/services/ServiceLocator.h"

namespace Tarnwick::Services {

template <class T>
[[nodiscard]] T* FindService() {
  return ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<T>() : nullptr;
}

}  // namespace Tarnwick::Services
