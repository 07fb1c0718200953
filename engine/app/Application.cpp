/*
 * Keeps one process-wide set of settings that the static accessors read. Configure parses the
 * options into its own copy of the configuration, picks and creates the data folder, and stores
 * the result only once all of that has succeeded. The preference store is built on first request
 * from the file system and folder in force at that moment, so Configure has to come before it for
 * preferences to reach the disk. Focus and quit requests are passed on to the current World.
 */
#include "engine/app/Application.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/PreferenceStore.h"
#include "engine/app/RealFileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct ApplicationState {
  ApplicationConfig config;
  // Also decides where preferences go: while it is empty, preferences() hands the store an empty
  // path instead of a file.
  Path persistentDataPath;  // empty until configured: nothing is written anywhere
  std::unique_ptr<PreferenceStore> preferences;
  std::vector<std::string> openedUrls;
};

ApplicationState& State() {
  // Constructed on the first call, so the accessors work before Configure and then give the
  // defaults.
  static ApplicationState state;
  return state;
}

// Reads a positive number; false when the text is anything else.
template <class T>
bool ParsePositive(const std::string& text, T& out) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: for an int, "96.5" stops at the point and is refused, while a
  // float takes it. Writing the test as !(value > 0) refuses NaN along with zero and negatives. On
  // failure `out` keeps its old value.
  if (ec != std::errc() || end != text.data() + text.size() || !(value > 0)) return false;
  out = value;
  return true;
}

// The XDG default, so the player's files land where the desktop expects them.
Path DefaultDataPath(std::string& error) {
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && Path(xdg).is_absolute())
    return Path(xdg) / "roadmoor";
  // An empty HOME counts as unset; otherwise the folder would become a path relative to the
  // working directory.
  if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share/roadmoor";
  error = "no persistent data folder: neither XDG_DATA_HOME nor HOME is set (pass --data-dir DIR)";
  return {};
}

// Applies the options this layer reads; false with `error` set on a malformed one.
bool ReadOptions(ApplicationConfig& config, Path& dataDir, std::string& error) {
  const auto& args = config.commandLine;
  // Starts at 1 because the first argument is the program name.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--headset") {
      config.device.headsetPresent = true;
      continue;
    }
    const bool known = option == "--data-dir" || option == "--screen-width" || option == "--screen-height" ||
                       option == "--screen-dpi";
    if (!known) continue;  // the rest belongs to the front end and the game
    // Checked before the index moves on, so an option in last place gives an error instead of a
    // read past the end.
    if (i + 1 == args.size()) {
      error = fmt::format("{} needs a value", option);
      return false;
    }
    // Takes the next argument whatever it looks like and skips it as an option: "--data-dir
    // --headset" names a folder "--headset" and sets no headset.
    const std::string& value = args[++i];
    bool ok = true;
    if (option == "--data-dir") {
      dataDir = value;
    } else if (option == "--screen-width") {
      ok = ParsePositive(value, config.device.screenWidth);
    } else if (option == "--screen-height") {
      ok = ParsePositive(value, config.device.screenHeight);
    } else {
      ok = ParsePositive(value, config.device.screenDpi);
    }
    if (!ok) {
      error = fmt::format("{} needs a positive number, got '{}'", option, value);
      return false;
    }
  }
  return true;
}

}  // namespace

bool Application::Configure(ApplicationConfig config, std::string& error) {
  Path dataDir;
  if (!ReadOptions(config, dataDir, error)) return false;
  // An empty value given to --data-dir ends up here too and selects the default folder.
  if (dataDir.empty()) dataDir = DefaultDataPath(error);
  if (dataDir.empty()) return false;

  // Refers to the file system object itself, not to a member of `config`, so moving `config` below
  // does not affect it.
  FileSystem& files = config.fileSystem ? *config.fileSystem : RealFileSystem::Shared();
  // The last step that can fail, and it runs before the shared state is touched; that is what
  // preserves the previous settings on an error.
  if (const FileStatus status = files.CreateDirectories(dataDir); !status) {
    error = fmt::format("cannot use the persistent data folder: {}", status.error);
    return false;
  }

  ApplicationState& state = State();
  state.config = std::move(config);
  state.persistentDataPath = std::move(dataDir);
  // The old store belongs to the previous folder and file system. Dropping it makes the next
  // preferences() call build a new one, and references obtained earlier from preferences() are no
  // longer valid.
  state.preferences.reset();
  return true;
}

Path Application::persistentDataPath() { return State().persistentDataPath; }
Path Application::dataPath() { return State().config.contentPath; }
Path Application::streamingAssetsPath() { return State().config.contentPath / "StreamingAssets"; }
const std::vector<std::string>& Application::GetCommandLineArgs() { return State().config.commandLine; }
std::optional<std::string> Application::GetEnvironmentVariable(const std::string& name) {
  // A configured replacement is complete: a name missing from it is reported as unset, without
  // falling back to the process environment.
  if (const auto& replaced = State().config.environment) {
    const auto it = replaced->find(name);
    if (it == replaced->end()) return std::nullopt;
    return it->second;
  }
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}
RuntimePlatform Application::platform() { return State().config.platform; }

std::string Application::version() { return ROADMOOR_APP_VERSION; }
const DeviceSettings& Application::device() { return State().config.device; }

FileSystem& Application::fileSystem() {
  FileSystem* files = State().config.fileSystem;
  return files ? *files : RealFileSystem::Shared();
}

PreferenceStore& Application::preferences() {
  ApplicationState& state = State();
  if (!state.preferences) {
    // An empty folder must not be joined with the file name, as that would give "prefs.json" in
    // the working directory.
    const Path file = state.persistentDataPath.empty() ? Path() : state.persistentDataPath / "prefs.json";
    state.preferences = std::make_unique<PreferenceStore>(fileSystem(), file);
  }
  return *state.preferences;
}

bool Application::isFocused() {
  const World* world = World::TryCurrent();
  return world ? world->hasFocus() : true;
}

void Application::SetFocus(bool hasFocus) {
  if (World* world = World::TryCurrent()) world->SetApplicationFocus(hasFocus);
}

void Application::Quit() {
  if (World* world = World::TryCurrent()) world->RequestQuit();
}

void Application::OpenURL(const std::string& url) {
  // Recorded before the setting is looked at, so OpenedURLs() also lists addresses that were never
  // handed to a browser.
  State().openedUrls.push_back(url);
  if (!State().config.openUrlsInBrowser) return;
  // The argument array needs writable char pointers, hence local copies of both strings, which
  // outlive the spawn call.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Searches PATH for the program and returns an error number, 0 meaning the child was started; it
  // says nothing about whether the address opened.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
    Log::Error("[Application] The system's browser could not be started for " + url);
    return;
  }
  // The opener hands over to the browser and ends; reaped so it leaves no zombie behind.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

const std::vector<std::string>& Application::OpenedURLs() { return State().openedUrls; }

}  // namespace engine
