/*
 * Funnels support changes, single wishes and navigation switches into ForceApply, which alone
 * touches the engine's cursor. All state is static, so every caller shares one cursor.
 */
#include "input/CursorUtil.h"

#include "engine/input/Cursor.h"
#include "vr/OXR.h"

namespace Roadmoor {

void CursorUtil::SetCursorSupport(bool isCursorSupported) {
  _isCursorSupported = isCursorSupported;
  if (!isCursorSupported) ForceApply(false);
}

void CursorUtil::Request(bool& flag, bool showAndUnlock) {
  flag = showAndUnlock;
  if (_isCursorSupported && _cursorState_Service) ForceApply(showAndUnlock);
}

void CursorUtil::SetCursorVisible_InputService(bool showAndUnlock) {
  _cursorState_Service = showAndUnlock;
  // Recomputed from the stored flags, so a wish made during gamepad navigation takes effect here.
  const bool wanted = showAndUnlock &&
                      (_cursorState_UIManager || _cursorState_CloudSavePrompt ||
                       _cursorState_OutdatedCutsceneController || _cursorState_ZETO || _cursorState_MainMenu);
  if (_isCursorSupported) ForceApply(wanted);
}

void CursorUtil::ForceApply(bool shouldBecomeVisible) {
  // Stored before the VR exit, so IsLocked follows requests there too.
  _isCursorVisibleAndUnlocked = shouldBecomeVisible;
  if (VR::OXR::enabled) return;
  engine::Cursor::SetLockState(shouldBecomeVisible ? engine::CursorLockMode::None
                                                   : engine::CursorLockMode::Locked);
  engine::Cursor::SetVisible(shouldBecomeVisible);
}

}  // namespace Roadmoor
