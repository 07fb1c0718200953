#pragma once
// SceneManager: the scenes of the current world, as the game reaches them statically.
// Loading needs the world's Content (its build list); everything else works on the world.
// Scene loads advance in frame step 9, starting in the frame after the request (see
// AsyncOperation.h); a Single load, when it activates, becomes the active scene and unloads
// every other scene but the persistent one and scenes still loading. A Scene* stays valid
// while the scene is loaded: look it up again in later frames.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/data/AsyncOperation.h"
#include "engine/data/Content.h"

namespace engine {

class NodeTemplate;

class SceneManager {
 public:
  // Loads the scene (by name, path or build index) in the next frame's step 9, whole.
  static void LoadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Never null: a scene that is not in the build list logs an error and gives an operation
  // that is already done.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Never null; a scene that is not loaded logs an error and gives an operation already done.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

  // Scenes of the world, loading ones included, the persistent one not; null when none.
  static Scene* GetSceneByName(std::string_view name);
  static Scene* GetSceneByPath(std::string_view path);
  static Scene* GetSceneByBuildIndex(int buildIndex);
  static Scene* GetSceneAt(int index);
  static int sceneCount();
  static int sceneCountInBuildSettings();
  static Scene& GetActiveScene();
  // False (with an error) for a scene that is not loaded.
  static bool SetActiveScene(Scene& scene);
  // Keeps a root node (with its subtree) across scene loads.
  static void DontDestroyOnLoad(Node& node);

  // Raised once for each scene whose load completes, after its creation hooks ran and before
  // its operation reports done, with the mode it was loaded in.
  static inline Event<Scene&, LoadSceneMode> sceneLoaded{"SceneManager.sceneLoaded"};

  // In the loaded scenes and the persistent scene, scene by scene, depth first.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : SearchedScenes())
      for (Node* root : scene->GetRootGameObjects())
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> all;
    for (Scene* scene : SearchedScenes())
      for (Node* root : scene->GetRootGameObjects())
        for (T* t : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(t);
    return all;
  }
  // An active node by path: "/a/b/c" from a scene root, or "b/c" ending anywhere.
  static Node* Find(std::string_view path);

  // A copy of the template, or of a node with its subtree, as the last child of parent (at
  // the root of the active scene without one), keeping its local placement. The copy's
  // references to nodes inside the original point into the copy; others stay as they are.
  // Its root is named "<name>(Clone)". Creation hooks run at once when it is active.
  static Node* Instantiate(const NodeTemplate& original, Node* parent = nullptr);
  static Node* Instantiate(const Node& original, Node* parent = nullptr);

 private:
  static std::vector<Scene*> SearchedScenes();
};

}  // namespace engine
