#pragma once
// Content: the content folder one world loads from, and what it has loaded from it: the
// build list, the shared assets (one per path), and the scene and resource operations in
// flight, which it advances in frame step 9 (FramePhase::SceneStep). The app makes one over
// its --content folder; a test makes one over a fixture folder:
//   engine::testing::HeadlessWorld w;
//   engine::Content content(w.world(), ROADMOOR_TEST_DATA_DIR "/content");
// SceneManager and Resources reach the content of the current world through TryCurrent().
//
// Files below the root (see docs/content-format.md):
//   build.json              {"scenes": ["Scenes/Boot.json", ...], "layers": {"LookAt": 8}}
//   Resources/...           what Resources::Load finds, by path with or without ending
//   anything else           scenes and configuration assets, by path with ending
// A path that is absolute or climbs out of the root with ".." is refused like a missing file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AsyncOperation.h"

namespace engine {

class Asset;
class Scene;
class SceneReader;
class World;

enum class LoadSceneMode { Single, Additive };

class Content {
 public:
  Content(World& world, std::filesystem::path root);
  ~Content();
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;

  // The content of the current world (the one made last while both live); null when none.
  [[nodiscard]] static Content* TryCurrent();
  [[nodiscard]] const std::filesystem::path& root() const { return root_; }
  [[nodiscard]] World& world() { return world_; }

  // A file below the root, whole; nothing when it is missing or the path is refused.
  [[nodiscard]] std::optional<std::string> ReadFile(std::string_view path) const;

  // --- build list ---
  [[nodiscard]] const std::vector<std::string>& buildScenes() const { return buildScenes_; }
  // The build index of a scene given by name ("Main") or path ("Scenes/Main.json"); -1 when
  // it is not in the build list.
  [[nodiscard]] int BuildIndexOf(std::string_view nameOrPath) const;
  // Loads the configuration assets the build list preloads ("preloadedAssets") and holds them
  // while this content lives, so they are enabled before any scene refers to them. Called by
  // the game once its types are registered.
  void PreloadAssets();

  // --- assets ---
  // The asset at a path below the root, with its ending; loaded once and shared.
  std::shared_ptr<Asset> LoadAsset(std::string_view path, AssetKind kind);
  // The asset at a path below Resources/, with or without its ending.
  std::shared_ptr<Asset> LoadResource(std::string_view path, AssetKind kind);
  // Done in a later frame's step 9; then onLoaded runs with the asset or null.
  std::shared_ptr<ResourceRequest> LoadResourceAsync(std::string_view path, AssetKind kind,
                                                     std::function<void(std::shared_ptr<Asset>)> onLoaded);
  // Forgets the asset (OnDisable and OnDestroy of a configuration asset run); a later Load
  // reads the file again. Holders keep the object they have.
  void Unload(const Asset& asset);
  // Unloads every asset no one but this cache holds, until none is left. (Assets that refer
  // to each other in a ring hold each other: they stay until the Content ends.)
  void UnloadUnusedAssets();

  // --- scenes ---
  // Scene loads by build index; `immediate` builds and activates the whole scene in the next
  // step (SceneManager::LoadScene), otherwise stepBudget units of work are done per frame.
  std::shared_ptr<AsyncOperation> LoadScene(int buildIndex, LoadSceneMode mode, bool immediate);
  std::shared_ptr<AsyncOperation> UnloadScene(Scene& scene);
  // Whether the scene is being loaded (made, not yet activated).
  [[nodiscard]] bool IsLoading(const Scene& scene) const;

  // Units of scene building per frame (one unit per node and pass).
  std::size_t stepBudget = 4096;

 private:
  struct SceneLoad;
  struct SceneUnload;
  struct ResourceLoad;

  void Step();
  bool StepLoad(SceneLoad& load, bool mayActivate);
  void Activate(SceneLoad& load);
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;
  std::shared_ptr<Asset> Make(const std::string& path, AssetKind kind);
  void Forget(const std::shared_ptr<Asset>& asset);
  void ReadBuildList();

  World& world_;
  std::filesystem::path root_;
  std::vector<std::string> buildScenes_;
  std::vector<std::string> preloadedPaths_;
  std::vector<std::shared_ptr<Asset>> preloaded_;
  std::map<std::string, std::shared_ptr<Asset>> assets_;  // by path and kind
  std::vector<std::unique_ptr<SceneLoad>> loads_;
  std::vector<std::unique_ptr<SceneUnload>> unloads_;
  std::vector<std::unique_ptr<ResourceLoad>> resourceLoads_;
};

}  // namespace engine
