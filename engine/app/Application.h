#pragma once
// Application: what the game asks of the application it runs in: its folders, the command
// line, the platform, focus and quit. The front end (or a test) calls Configure once at start;
// a new Configure starts a new run (a fresh preference store, read from the file again).
//
// Command-line options read here, all passed on untouched in GetCommandLineArgs():
//   --data-dir DIR                   the persistent-data folder
//   --screen-width N, --screen-height N, --screen-dpi N   the headless device's screen
//   --headset                        a headset is connected (DeviceSettings::headsetPresent)
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FileSystem.h"

namespace engine {

class PreferenceStore;

enum class RuntimePlatform { Android, LinuxPlayer, WindowsPlayer, OSXPlayer };

// The kind of device, as SystemInfo names it.
enum class DeviceType { Unknown, Handheld, Console, Desktop };

// The device the game believes it runs on; there is no real screen headless.
struct DeviceSettings {
  int screenWidth = 1920;
  int screenHeight = 1080;
  float screenDpi = 400.0f;
  std::string deviceModel = "Headless";
  // What SystemInfo reports of the hardware (memory sizes in MB).
  std::string processorType = "Headless CPU";
  int processorCount = 8;
  int systemMemorySize = 8192;
  std::string graphicsDeviceVersion = "Headless 1.0";
  std::string graphicsDeviceName = "Headless GPU";
  int graphicsMemorySize = 2048;
  int maxTextureSize = 16384;
  int graphicsShaderLevel = 50;
  std::string operatingSystem = "Headless OS";
  DeviceType deviceType = DeviceType::Desktop;
  // The headset (engine/xr): whether one is connected, whether XR already runs when the
  // process starts, and the name it reports once loaded.
  bool headsetPresent = false;
  bool xrRunningAtStart = false;
  std::string headsetName = "Headless Headset";
};

struct ApplicationConfig {
  std::vector<std::string> commandLine{};               // as the process got it, program name first
  Path contentPath = "content";                         // the game's data folder
  FileSystem* fileSystem = nullptr;                     // the disk (RealFileSystem::Shared()) when null
  RuntimePlatform platform = RuntimePlatform::Android;  // as the game is built
  DeviceSettings device{};                              // the --screen-* and --headset options override these
  bool openUrlsInBrowser = false;                       // interactive: OpenURL starts the system's opener
  // Replaces the process environment for GetEnvironmentVariable (tests); unset, the real one.
  std::optional<std::map<std::string, std::string>> environment{};
};

class Application {
 public:
  // Reads the options above and creates the persistent-data folder: --data-dir, else
  // $XDG_DATA_HOME/roadmoor, else ~/.local/share/roadmoor. On failure returns false with a
  // one-line reason in `error`, creates nothing elsewhere and keeps the previous settings.
  [[nodiscard]] static bool Configure(ApplicationConfig config, std::string& error);

  // Where the player's files live (preferences, settings, saves).
  [[nodiscard]] static Path persistentDataPath();
  // The content folder, and the streaming assets inside it.
  [[nodiscard]] static Path dataPath();
  [[nodiscard]] static Path streamingAssetsPath();
  [[nodiscard]] static const std::vector<std::string>& GetCommandLineArgs();
  // The variable of the process environment (or of the configured replacement); nullopt
  // when it is not set.
  [[nodiscard]] static std::optional<std::string> GetEnvironmentVariable(const std::string& name);
  [[nodiscard]] static RuntimePlatform platform();
  [[nodiscard]] static bool isEditor() { return false; }
  // Whether the game runs (as opposed to being edited); true unless a test switches it off.
  [[nodiscard]] static bool isPlaying() { return playing_; }
  static void SetPlaying(bool playing) { playing_ = playing; }
  // The application's version, as the build sets it ("1.0.0").
  [[nodiscard]] static std::string version();

  // Focus follows the current world; true when there is none.
  [[nodiscard]] static bool isFocused();
  // The front end reports focus lost or gained: OnApplicationFocus runs on every component.
  static void SetFocus(bool hasFocus);
  // Ends the run after this frame (World::RequestQuit); nothing happens without a world.
  static void Quit();
  // Records the address; with openUrlsInBrowser, also starts "xdg-open" with the address as
  // its one argument, never through a shell. Headless it opens nothing.
  static void OpenURL(const std::string& url);
  [[nodiscard]] static const std::vector<std::string>& OpenedURLs();

  [[nodiscard]] static FileSystem& fileSystem();
  [[nodiscard]] static PreferenceStore& preferences();
  [[nodiscard]] static const DeviceSettings& device();

 private:
  static inline bool playing_ = true;
};

}  // namespace engine
