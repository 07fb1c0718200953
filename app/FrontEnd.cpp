#include "app/FrontEnd.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/DemoScript.h"
#include "app/GameTypes.h"
#include "engine/app/Application.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/data/Content.h"
#include "engine/data/SceneManager.h"

namespace roadmoor::app {
namespace {
constexpr long MAX_DEMO_FRAMES = 3000;  // the demo quits by itself long before
constexpr double REALTIME_STEP = 1.0 / 72.0;
}  // namespace

FrontEndOptions ParseOptions(const std::vector<std::string>& args, const std::string& defaultContentDir) {
  FrontEndOptions options;
  options.contentDir = defaultContentDir;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--frames" && hasValue) {
      try {
        options.frames = std::stol(args[++i]);
      } catch (const std::exception&) {
        std::fprintf(stderr, "roadmoor: --frames wants a number, got '%s'; ignored\n", args[i].c_str());
      }
    } else if (a == "--realtime") {
      options.realtime = true;
    } else if (a == "--content" && hasValue) {
      options.contentDir = args[++i];
    }
  }
  return options;
}

int Run(const std::vector<std::string>& args, const std::string& defaultContentDir) {
  const FrontEndOptions options = ParseOptions(args, defaultContentDir);

  std::string error;
  engine::ApplicationConfig config;
  config.commandLine = args;
  config.contentPath = options.contentDir;
  // Only a person at the terminal watching in real time gets the system's browser.
  config.openUrlsInBrowser = options.realtime && isatty(STDIN_FILENO) != 0;
  if (!engine::Application::Configure(config, error)) {
    std::fprintf(stderr, "roadmoor: %s\n", error.c_str());
    return 2;
  }

  RegisterGameTypes();
  engine::World world({.headlessStep = REALTIME_STEP, .realtime = options.realtime});
  engine::Content content(world, options.contentDir);
  if (content.buildScenes().empty()) {
    // Whatever was wrong with the build list has been logged already.
    std::fprintf(stderr, "roadmoor: the build list (%s/build.json) names no scene; nothing to play\n",
                 options.contentDir.c_str());
    return 2;
  }
  engine::SceneManager::LoadScene(0);
  // The boot sequence brings up the main menu; the scripted player takes over from there.
  engine::Node& demo = engine::Node::Create("Demo");
  world.KeepAcrossLoads(demo);
  demo.AddComponent<DemoScript>(stdout);

  // No interactive front end yet: attended or not, the demo plays to its end by itself.
  const long budget = options.frames.value_or(MAX_DEMO_FRAMES);
  const bool attended = isatty(STDIN_FILENO) != 0;
  auto next = std::chrono::steady_clock::now();
  long frames = 0;
  while (frames < budget && !world.quitRequested()) {
    world.Frame();
    ++frames;
    if (options.realtime) {
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(REALTIME_STEP));
      std::this_thread::sleep_until(next);
    }
  }
  std::fprintf(stderr, "roadmoor: %ld frames%s, active scene '%s'\n", frames, attended ? "" : " (unattended)",
               engine::SceneManager::GetActiveScene().name().c_str());
  return 0;
}

}  // namespace roadmoor::app
