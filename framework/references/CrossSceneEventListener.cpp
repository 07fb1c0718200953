/*
 * Binds OnEvent to each non-null event and later removes an equal listener, so `_events` must hold
 * the same events at Awake and at OnDestroy.
 */
#include "framework/references/CrossSceneEventListener.h"

namespace Cindervale::Utility {

void CrossSceneEventListener::Awake() {
  for (const auto& event : _events)
    if (event) event->AddListener({this, &CrossSceneEventListener::OnEvent});
}

void CrossSceneEventListener::OnDestroy() {
  for (const auto& event : _events)
    if (event) event->RemoveListener({this, &CrossSceneEventListener::OnEvent});
}

void CrossSceneEventListener::OnEvent() {
  if (isActiveAndEnabled()) _onEvent.Invoke();
}

}  // namespace Cindervale::Utility
