/*
 * Feeds an inner ScreenHistory with the start screens at creation and with later screens through
 * the push methods, which run Check first. Groups have their own methods because a group is pushed
 * as a reference to its inner group, while a CanvasScreen is itself an IScreen.
 */
#include "ui/screenflow/CanvasScreenHistory.h"

#include "framework/logging/Dbg.h"

namespace Cindervale::ScreenFlow {

void CanvasScreenHistory::Awake() {
  // An empty start entry is skipped silently, unlike an empty push, which Check logs.
  for (const auto& screen : _startScreens)
    if (screen) ScreenHistory.Push(screen.Get());
}

bool CanvasScreenHistory::Check(bool present) const {
  if (!present) Tarnwick::Dbg::LogError("SCREEN HISTORY: No screen given to push.", this);
  return present;
}

void CanvasScreenHistory::Push(const engine::Ref<CanvasScreenGroup>& group) {
  // Check must come first, since ScreenRef is called through the reference.
  if (Check(static_cast<bool>(group))) ScreenHistory.Push(group->ScreenRef());
}

void CanvasScreenHistory::PushFade(const engine::Ref<CanvasScreenGroup>& group) {
  if (Check(static_cast<bool>(group))) ScreenHistory.PushFade(group->ScreenRef());
}

void CanvasScreenHistory::PushScreen(const engine::Ref<CanvasScreen>& screen) {
  if (Check(static_cast<bool>(screen))) ScreenHistory.Push(screen.Get());
}

void CanvasScreenHistory::PushScreenFade(const engine::Ref<CanvasScreen>& screen) {
  if (Check(static_cast<bool>(screen))) ScreenHistory.PushFade(screen.Get());
}

void CanvasScreenHistory::Describe(engine::TypeBuilder<CanvasScreenHistory>& t) {
  using Self = CanvasScreenHistory;
  // Push and PushFade take a group here; plain screens are bound under the names PushScreen and
  // PushScreenFade.
  t.Field("_startScreens", &Self::_startScreens)
      .Method("Clear", &Self::Clear)
      .Method("ClearFade", &Self::ClearFade)
      .Method("Push", &Self::Push)
      .Method("PushFade", &Self::PushFade)
      .Method("PushScreen", &Self::PushScreen)
      .Method("PushScreenFade", &Self::PushScreenFade)
      .Method("Pop", &Self::Pop)
      .Method("PopFade", &Self::PopFade)
      .Method("Restore", &Self::Restore)
      .Method("RestoreFade", &Self::RestoreFade);
}

}  // namespace Cindervale::ScreenFlow
