#pragma once
// CursorUtil: the one place that shows, hides, locks and unlocks the engine's cursor. Every
// requester stores its wish; with cursor support, the input service's flag decides whether a
// request may touch the cursor: while the service navigates by pointer each request applies
// at once (the last call wins), when it switches to pointer the cursor shows if a counted
// requester wants it, and while it navigates by gamepad the cursor stays hidden. Without
// support every request is only stored. In VR the engine cursor is never touched.
#include <string_view>

namespace Roadmoor {

class CursorUtil {
 public:
  // Off hides and locks the cursor at once.
  static void SetCursorSupport(bool isCursorSupported);

  static void SetCursorVisible_CheatCursor(bool showAndUnlock) { Request(_cursorState_Cheat, showAndUnlock); }
  // The close-up selection kit of the puzzles.
  static void SetCursorVisible_ZETO(bool showAndUnlock) { Request(_cursorState_ZETO, showAndUnlock); }
  static void SetCursorVisible_OutdatedCutsceneController(bool showAndUnlock) {
    Request(_cursorState_OutdatedCutsceneController, showAndUnlock);
  }
  static void SetCursorVisible_UIManager(bool showAndUnlock) {
    Request(_cursorState_UIManager, showAndUnlock);
  }
  static void SetCursorVisible_CloudSavePrompt(bool showAndUnlock) {
    Request(_cursorState_CloudSavePrompt, showAndUnlock);
  }
  static void SetCursorVisible_MainMenu(bool showAndUnlock) { Request(_cursorState_MainMenu, showAndUnlock); }
  // True for pointer navigation: then the cursor shows when a requester other than the cheat
  // wants it.
  static void SetCursorVisible_InputService(bool showAndUnlock);

  static void ForceApply(bool shouldBecomeVisible);
  [[nodiscard]] static bool IsLocked() { return !_isCursorVisibleAndUnlocked; }
  // The stored support; the argument plays no part.
  [[nodiscard]] static bool IsCursorSupported(bool /*visibleState*/) { return _isCursorSupported; }
  static void LockAndHide_MethodForScriptsThatShouldnt(std::string_view /*whyShouldntIt*/) {}
  static void UnlockAndShow_MethodForScriptsThatShouldnt(std::string_view /*whyShouldntIt*/) {}

  static inline bool _isCursorVisibleAndUnlocked = false;
  static inline bool _isCursorSupported = false;
  static inline bool _cursorState_Cheat = false;
  static inline bool _cursorState_UIManager = false;
  static inline bool _cursorState_Service = false;
  static inline bool _cursorState_ZETO = false;
  static inline bool _cursorState_CloudSavePrompt = false;
  static inline bool _cursorState_MainMenu = false;
  static inline bool _cursorState_OutdatedCutsceneController = false;

 private:
  static void Request(bool& flag, bool showAndUnlock);
};

}  // namespace Roadmoor
