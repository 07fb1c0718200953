#pragma once
// Transcript: one line for each thing the player saw or did, with the frame it happened in:
//   <frame> screen: <name>                the menu screen on top changed
//   <frame> line: <speaker>: <text>       a subtitle
//   <frame> option: <n>: <text>           the choice panel's answers as it opens
//   <frame> select: <n>                   the answer the player chose
//   <frame> use: <interactable>.<interaction>
//   <frame> hint: <text>
//   <frame> checkpoint: <name>
//   <frame> ride: start <n> / ride: end <n>
//   <frame> puzzle: start <name> / puzzle: solved <name>
//   <frame> save: <file>                  a save record was written (its path in the data folder)
// In VR only, at each main menu and as a ride starts, how many canvases were re-hosted for the
// headset ("demo: in VR, <n> canvases face the UI camera") and how often the view was
// recentred ("demo: in VR, recentred <n> times, the view is clear", or "covered" while the
// screen fader covers it), and at a ride's first pause how often its mirrors reflected
// ("demo: the rear-view mirror reflected <n> times") and each new line the headset's subtitle
// canvas shows ("demo: in VR, the subtitles show '<text>'"); the demo's hands (DemoHands) note
// what the right pointer hovers at the window cue, and its backpack (DemoBackpack) the item it
// holds.
// What it reads is what the game's user interface holds and the events the game raises;
// it changes nothing. Observe runs after each frame.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Roadmoor {
class RegisteredPuzzleSystem;
}

namespace roadmoor::app {

class Transcript {
 public:
  explicit Transcript(std::FILE* out) : out_(out) {}
  ~Transcript();
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  // Events the game raises during the frame are noted with it.
  void BeginFrame(long frame) { frame_ = frame; }
  void Observe(long frame);
  void NoteUse(long frame, const std::string& target) { Note(frame, "use: " + target); }
  void Note(long frame, const std::string& line);
  // A file written in the frame under way; only save records are noted.
  void NoteSaved(const std::filesystem::path& written);

 private:
  void ObserveScreen(long frame);
  void ObserveRide(long frame);
  void ObserveSubtitle(long frame);
  void ObserveHeadsetSubtitle(long frame);
  void ObserveChoices(long frame);
  void ObserveHint(long frame);
  void NoteCanvases(long frame);
  void WatchPuzzles();
  void OnPuzzle(Roadmoor::RegisteredPuzzleSystem* puzzle, const char* what);

  std::FILE* out_;
  long frame_ = 0;
  std::string screen_;
  bool inRide_ = false;
  int ride_ = 0;
  int subtitles_ = 0;
  std::string headsetLine_;
  bool choicesShown_ = false;
  bool pauseNoted_ = false;
  std::string hint_;
  std::string checkpoint_;
  std::vector<engine::Ref<Roadmoor::RegisteredPuzzleSystem>> puzzles_;
};

}  // namespace roadmoor::app
