/*
 * Turns a command line into a complete run. ParseOptions sorts out the options; Run then settles
 * who plays, opens the output files, configures the application, builds the world with its content
 * and loads the first scene. In the loop, script and keyboard both pass their keys through one
 * function that drives the scripted device and writes the recording. The world's frame follows,
 * and then the transcript, the demo helpers and the presenter look at the result. Setup errors
 * return 2, a loop that ran to its end returns 0.
 */
#include "app/FrontEnd.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>

#include "app/DemoBackpack.h"
#include "app/DemoHands.h"
#include "app/GameTypes.h"
#include "app/Legend.h"
#include "app/Transcript.h"
#include "app/WatchedFileSystem.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Content.h"
#include "engine/data/SceneManager.h"
#include "engine/input/InputFile.h"
#include "engine/input/InputFilePlayer.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/input/TerminalKeyboard.h"
#include "engine/ui/TerminalPresenter.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/SceneObjectRegistry.h"

namespace roadmoor::app {
namespace {

constexpr long MAX_UNATTENDED_FRAMES = 40000;  // the demo quits by itself long before
// Serves as the world's headless step and also as the spacing of frames in real time.
constexpr double REALTIME_STEP = 1.0 / 72.0;
const char* const DEMO_SCRIPT = "Scripts/Demo.script";
// The bindings of the moment (the legend, the keys a choice presses) are looked up this often.
constexpr long BINDINGS_LOOK_FRAMES = 18;

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// An empty path is a success that leaves the file null, so users of the file have to test it. A
// file that already exists is emptied.
bool OpenForWriting(const std::string& path, File& file, std::string& error) {
  if (path.empty()) return true;
  file.reset(std::fopen(path.c_str(), "w"));
  if (!file) error = path + ": cannot be written";
  return static_cast<bool>(file);
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, const std::string& defaultContentDir,
                  FrontEndOptions& options, std::string& error) {
  options = {};
  options.contentDir = defaultContentDir;
  // Starts at 1 because the first argument is the program's own name.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.empty() || a[0] != '-') continue;  // the game's own words ("noVR")
    if (a == "--realtime") {
      options.realtime = true;
      continue;
    }
    if (a == "--headset") continue;  // the application layer's
    std::string* value = nullptr;
    const bool known = a == "--frames" || a == "--content" || a == "--script" || a == "--record" ||
                       a == "--transcript" || a == "--data-dir" || a == "--screen-width" ||
                       a == "--screen-height" || a == "--screen-dpi";
    if (!known) {
      error = "unknown option '" + a + "'";
      return false;
    }
    if (i + 1 == args.size()) {
      error = a + " needs a value";
      return false;
    }
    // The word is taken as the value whatever it looks like, even with a leading '-', and the
    // index moves past it so it is not parsed as an option.
    const std::string& next = args[++i];
    if (a == "--frames") {
      long frames = 0;
      const auto [end, ec] = std::from_chars(next.data(), next.data() + next.size(), frames);
      // Parsing stops at the first character that is no digit, so '12x' leaves end short and is
      // refused, as is a number too large for long. 0 is accepted and runs no frame.
      if (ec != std::errc() || end != next.data() + next.size() || frames < 0) {
        error = "--frames wants a number of frames, got '" + next + "'";
        return false;
      }
      options.frames = frames;
      continue;
    }
    if (a == "--content") value = &options.contentDir;
    if (a == "--script") value = &options.script;
    if (a == "--record") value = &options.record;
    if (a == "--transcript") value = &options.transcript;
    // For --data-dir and the --screen-* options the pointer is still null: their value has been
    // stepped over and is left to the application layer.
    if (value) *value = next;  // the rest is the application layer's
  }
  return true;
}

int Run(const std::vector<std::string>& args, const std::string& defaultContentDir) {
  FrontEndOptions options;
  std::string error;
  if (!ParseOptions(args, defaultContentDir, options, error)) {
    std::fprintf(stderr, "roadmoor: %s\n", error.c_str());
    return 2;
  }

  // Who plays, settled before the game starts: a bad script ends the run here.
  const bool terminal = isatty(STDIN_FILENO) != 0;
  std::optional<engine::InputFilePlayer> script;
  std::string scriptPath = options.script;
  // A script named on the command line wins even at a terminal. With no terminal and no demo file
  // the run goes on without any input.
  if (scriptPath.empty() && !terminal) {
    const std::string demo = options.contentDir + "/" + DEMO_SCRIPT;
    if (std::filesystem::exists(demo)) scriptPath = demo;
  }
  if (!scriptPath.empty()) {
    engine::InputFile steps;
    if (!engine::InputFile::Read(scriptPath, steps, error)) {
      std::fprintf(stderr, "roadmoor: %s\n", error.c_str());
      return 2;
    }
    // The choice keys start out empty; the loop fills them in before the first Play, since frame 0
    // is a multiple of the look interval.
    script.emplace(std::move(steps), engine::InputFilePlayer::ChoiceKeys{});
  }
  File record, transcriptFile;
  if (!OpenForWriting(options.record, record, error) || !OpenForWriting(options.transcript, transcriptFile, error)) {
    std::fprintf(stderr, "roadmoor: %s\n", error.c_str());
    return 2;
  }
  const bool attended = !script && terminal;
  const bool realtime = options.realtime || attended;

  // Borrows the file, which is null when no path was given. The file is declared earlier and so is
  // closed only after the transcript is destroyed.
  Transcript transcript(transcriptFile.get());
  DemoHands hands;
  DemoBackpack backpack;
  // Each save record written is something the player sees the game do.
  WatchedFileSystem files([&](const engine::Path& written) { transcript.NoteSaved(written); });
  engine::ApplicationConfig config;
  config.fileSystem = &files;
  config.commandLine = args;
  config.contentPath = options.contentDir;
  // Only a person at the terminal watching in real time gets the system's browser.
  config.openUrlsInBrowser = realtime && terminal;
  if (!engine::Application::Configure(config, error)) {
    std::fprintf(stderr, "roadmoor: %s\n", error.c_str());
    return 2;
  }

  RegisterGameTypes();
  engine::World world({.headlessStep = REALTIME_STEP, .realtime = realtime});
  engine::Content content(world, options.contentDir);
  if (content.buildScenes().empty()) {
    // Whatever was wrong with the build list has been logged already.
    std::fprintf(stderr, "roadmoor: the build list (%s/build.json) names no scene; nothing to play\n",
                 options.contentDir.c_str());
    return 2;
  }
  content.PreloadAssets();
  engine::SceneManager::LoadScene(0);

  engine::ScriptedDevice& device = engine::ScriptedDevice::ForCurrentWorld();
  engine::TerminalKeyboard keyboard;
  if (attended) keyboard.Open(STDIN_FILENO);
  // The screen is drawn for a person only; the transcript is what a file can compare.
  std::optional<engine::TerminalPresenter> presenter;
  if (isatty(STDOUT_FILENO) != 0) presenter.emplace(STDOUT_FILENO);

  long frame = 0;
  engine::KeyCode pendingUp = engine::KeyCode::None;  // a use's key, up the frame after
  // Captures the frame counter by reference, so each recorded line carries the frame in which the
  // key was fed.
  auto feed = [&](engine::KeyCode key, bool down) {
    if (down)
      device.Hold(key);
    else
      device.Release(key);
    // Flushed at once, so the recording of a run that crashes or is killed still replays it.
    if (record) {
      std::fprintf(record.get(), "%s\n", engine::InputFile::KeyLine(frame, key, down).c_str());
      std::fflush(record.get());
    }
  };
  // A use is the interaction key pressed on an interactable that is there with that
  // interaction; the view is not turned towards it.
  auto use = [&](const engine::InputFile::Step& step) {
    // Split at the first dot: 'Door.Open' gives the interactable 'Door' and the interaction
    // 'Open'. Without a dot find returns npos, the first part is the whole text, and npos + 1
    // wraps to 0, so the second part is the whole text too.
    const std::size_t dot = step.target.find('.');
    engine::Ref<Roadmoor::RegisteredInteractable> target;
    Roadmoor::Interaction* interaction = nullptr;
    if (!Roadmoor::SceneObjectRegistry::TryGetAsset(std::string_view(step.target).substr(0, dot), target) ||
        !target->TryGetInteraction(std::string_view(step.target).substr(dot + 1), interaction)) {
      // Logged with the script's file and line, and the run carries on with the next step.
      engine::Log::Error(scriptPath + ":" + std::to_string(step.line) + ": no interactable '" + step.target +
                         "' at frame " + std::to_string(frame));
      return;
    }
    transcript.NoteUse(frame, step.target);
    // With no confirm key at the moment, the use stands in the transcript but no key is pressed.
    if (const engine::KeyCode key = ChoiceKeys().confirm; key != engine::KeyCode::None) {
      feed(key, true);
      pendingUp = key;
    }
  };

  // -1 means no limit and applies only to a person at the keyboard who gave no --frames.
  const long budget = options.frames.value_or(attended ? -1 : MAX_UNATTENDED_FRAMES);
  auto next = std::chrono::steady_clock::now();
  while ((budget < 0 || frame < budget) && !world.quitRequested()) {
    // Comes before this frame's input, so a use's key pressed in frame 5 stays down through that
    // world frame and is released in frame 6.
    if (pendingUp != engine::KeyCode::None) feed(std::exchange(pendingUp, engine::KeyCode::None), false);
    if (keyboard.isOpen()) keyboard.Poll(feed);
    // True at frames 0, 18, 36 and so on, which is four times a second at 72 frames.
    const bool lookAgain = frame % BINDINGS_LOOK_FRAMES == 0;
    if (script) {
      if (lookAgain) script->SetChoiceKeys(ChoiceKeys());
      // At the script's end the quit is only requested; this frame still runs and is observed
      // before the loop condition stops the run.
      if (!script->Play(frame, feed, use)) world.RequestQuit();
    }
    transcript.BeginFrame(frame);
    world.Frame();
    transcript.Observe(frame);
    hands.AfterFrame(frame, transcript);
    backpack.AfterFrame(frame, transcript);
    if (presenter) {
      if (lookAgain) presenter->SetLegend(Legend());
      presenter->Present();
    }
    ++frame;
    if (realtime) {
      // The deadline moves by a fixed step and not from the current time, so one slow frame does
      // not shift the rest: a deadline already past returns at once until the loop has caught up.
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(REALTIME_STEP));
      std::this_thread::sleep_until(next);
    }
  }
  keyboard.Close();
  std::fprintf(stderr, "roadmoor: %ld frames%s, active scene '%s'\n", frame, attended ? "" : " (unattended)",
               engine::SceneManager::GetActiveScene().name().c_str());
  return 0;
}

}  // namespace roadmoor::app
