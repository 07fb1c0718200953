#pragma once
// DebugSetUpDebugConsole: drives the in-game log console. At start the console's pop-up and
// window are hidden and the component listens to every log entry of the application until
// it is destroyed; with autoOpenConsoleOnError an entry of the error type (not a warning,
// assert, exception or plain log) shows the window. SetDebugConsole shows the window, or
// hides the window and the pop-up. A missing pop-up or window is skipped with one error.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/devtools/LogConsole.h"

namespace Roadmoor {

class DebugSetUpDebugConsole : public engine::Component, public engine::LogSink {
 public:
  engine::Ref<engine::devtools::LogConsolePopup> popUp;
  engine::Ref<engine::devtools::LogConsoleWindow> logManager;
  bool autoOpenConsoleOnError = false;
  bool isOn = false;

  void SetDebugConsole(bool makeVisible);
  void ToggleDebugConsole() { SetDebugConsole(!isOn); }

  void Write(const engine::LogEntry& entry) override;

  static void Describe(engine::TypeBuilder<DebugSetUpDebugConsole>& t);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
};

}  // namespace Roadmoor
