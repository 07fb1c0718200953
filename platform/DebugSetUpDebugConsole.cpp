/*
 * Keeps the log console hidden until it is asked for or, if so configured, until an error is
 * logged. Start registers the component as a log sink and OnDestroy takes it out again; isOn
 * records the last requested state, which the toggle inverts.
 */
#include "platform/DebugSetUpDebugConsole.h"

namespace Roadmoor {

namespace {
constexpr const char* kDebugConsoleNoWindow = "[DebugSetUpDebugConsole] The log console has no window.";
constexpr const char* kDebugConsoleNoPopUp = "[DebugSetUpDebugConsole] The log console has no pop-up.";
}  // namespace

void DebugSetUpDebugConsole::Start() {
  if (popUp) {
    popUp->Hide();
  } else {
    engine::Log::Error(kDebugConsoleNoPopUp, this);
  }
  if (logManager) {
    logManager->Hide();
  } else {
    engine::Log::Error(kDebugConsoleNoWindow, this);
  }
  isOn = false;
  // Registered last, so the errors logged above for missing parts do not come back through Write.
  engine::Log::AddSink(this);
  listening_ = true;
}

void DebugSetUpDebugConsole::OnDestroy() {
  // Start may never have run, in which case there is no sink to remove.
  if (listening_) engine::Log::RemoveSink(this);
  listening_ = false;
}

void DebugSetUpDebugConsole::Write(const engine::LogEntry& entry) {
  // No log line from here: it would come straight back.
  if (entry.type != engine::LogType::Error || !autoOpenConsoleOnError || !logManager) return;
  logManager->Show();
  // Keeps the toggle right: after an automatic opening the next one hides the console.
  isOn = true;
}

void DebugSetUpDebugConsole::SetDebugConsole(bool makeVisible) {
  if (!logManager) {
    engine::Log::Error(kDebugConsoleNoWindow, this);
  } else if (makeVisible) {
    logManager->Show();
  } else {
    logManager->Hide();
  }
  if (!makeVisible && popUp) popUp->Hide();
  isOn = makeVisible;
}

void DebugSetUpDebugConsole::Describe(engine::TypeBuilder<DebugSetUpDebugConsole>& t) {
  t.Field("popUp", &DebugSetUpDebugConsole::popUp)
      .Field("logManager", &DebugSetUpDebugConsole::logManager)
      .Field("autoOpenConsoleOnError", &DebugSetUpDebugConsole::autoOpenConsoleOnError);
}

}  // namespace Roadmoor
