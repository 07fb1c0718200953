/*
 * Gives services a default start spread over frames and ties their busy flag to a shared counter
 * that the starting queue watches.
 */
#include "framework/services/AbstractNeedInitService.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace Tarnwick::ServiceLoader {

engine::Routine AbstractNeedInitService::InitServiceRoutine() {
  co_await engine::WaitEndOfFrame();
  InitService();
  co_await engine::NextFrame();
  initFinished.Invoke(this, true);
}

void AbstractNeedInitService::SetIsBusy(bool value) {
  const bool old = isBusy;
  // Only a change from idle to busy counts, so setting true twice adds one. Without a counter the
  // flag still changes, and clearing it later decrements nothing.
  if (value && !old && busyCounter) {
    countedOn = busyCounter;
    countedOn->IncBusyCounter();
  } else if (!value && old && countedOn) {
    // The finished callback runs inside, while the flag still reads busy.
    std::exchange(countedOn, nullptr)->DecBusyCounter();
  }
  engine::Log::Info(fmt::format("[SERVICE] {0} IsBusy changed from '{1}' to '{2}'", node().name(),
                                old ? "True" : "False", value ? "True" : "False"));
  isBusy = value;
}

}  // namespace Tarnwick::ServiceLoader
