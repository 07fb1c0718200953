/*
 * Serves the game's scene calls by handing loads and unloads to the current world's Content and
 * answering lookups from the World itself. A name or path is first turned into a build index for
 * loading, and a refused request comes back as a finished operation with a logged error. Copies of
 * templates and live nodes share one route: JSON goes through a SceneReader, is built in one go,
 * renamed and then activated. These functions keep no state between calls, so each acts on
 * whichever world is current.
 */
#include "engine/data/SceneManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/NodeTemplate.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneFile.h"

namespace engine {

namespace {

Content* RequireContent() {
  Content* content = Content::TryCurrent();
  if (!content) Log::Error("No content folder for this world: make an engine::Content to load scenes and assets");
  return content;
}

// Without a Content, RequireContent has already logged the reason, so the build-list error is
// added only when a list was there to look in.
std::shared_ptr<AsyncOperation> Load(int index, std::string_view asked, LoadSceneMode mode, bool immediate) {
  Content* content = RequireContent();
  if (content && index < 0) {
    Log::Error(fmt::format("Scene '{}' couldn't be loaded because it is not in the build list (build.json)", asked));
  }
  if (!content || index < 0) {
    // Nothing to wait for: done at once, so a routine awaiting it goes on.
    return AsyncOperation::Done();
  }
  return content->LoadScene(index, mode, immediate);
}

// Looks for the Content without logging: the -1 goes on to Load, which reports the missing Content
// itself, so one failed call gives one error.
int IndexOf(std::string_view nameOrPath) {
  Content* content = Content::TryCurrent();
  return content ? content->BuildIndexOf(nameOrPath) : -1;
}

// Returns the first root of the copy, or null when the reader rejects the file or makes no root.
// Both `file` and `outside` are used by reference while the reader works, so the caller must keep
// them alive until this returns.
Node* CopyOf(const Json& file, std::string name, Node* parent, const std::vector<Node*>* outside,
             const std::string& source) {
  Scene& scene = parent ? *parent->scene() : World::Current().activeScene();
  SceneReader reader(scene, source, parent);
  if (outside)
    reader.outside = [outside](std::int64_t id) -> Node* {
      // Maps id -1 to entry 0, -2 to entry 1 and so on. An id of 0 or more gives a negative number
      // that wraps to a huge index, so the bounds check turns it into null.
      const auto i = static_cast<std::size_t>(-1 - id);
      return i < outside->size() ? (*outside)[i] : nullptr;
    };
  if (Content* content = Content::TryCurrent())
    reader.context().assetByPath = [content](std::string_view path, AssetKind kind) { return content->LoadAsset(path, kind); };
  if (!reader.Use(file)) return nullptr;
  // The unlimited budget finishes all three passes in this call, which Activate relies on.
  reader.Step(SIZE_MAX);
  if (reader.roots().empty()) return nullptr;
  // Renamed before Activate, so Awake and OnEnable already see the copy's final name.
  reader.roots().front()->SetName(std::move(name));
  reader.Activate();
  return reader.roots().front();
}

}  // namespace

void SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
  Load(IndexOf(nameOrPath), nameOrPath, mode, true);
}
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  Load(buildIndex, std::to_string(buildIndex), mode, true);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
  return Load(IndexOf(nameOrPath), nameOrPath, mode, false);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return Load(buildIndex, std::to_string(buildIndex), mode, false);
}

// The path is tried before the name, so a scene whose path matches wins over another that merely
// has that text as its name.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view nameOrPath) {
  Scene* scene = GetSceneByPath(nameOrPath);
  if (!scene) scene = GetSceneByName(nameOrPath);
  if (scene) return UnloadSceneAsync(*scene);
  Log::Error(fmt::format("Scene '{}' couldn't be unloaded because it is not loaded", nameOrPath));
  return AsyncOperation::Done();
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
  Content* content = RequireContent();
  // The persistent scene is refused even though it may be loaded, and so is a scene still loading.
  if (content && scene.isLoaded() && &scene != &World::Current().persistentScene()) return content->UnloadScene(scene);
  if (content) Log::Error(fmt::format("Scene '{}' couldn't be unloaded because it is not loaded", scene.name()));
  return AsyncOperation::Done();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (Scene* s : World::Current().scenes())
    if (s->name() == name) return s;
  return nullptr;
}

// Scenes without a path are passed over, so an empty argument finds nothing instead of the first
// of them.
Scene* SceneManager::GetSceneByPath(std::string_view path) {
  for (Scene* s : World::Current().scenes())
    if (!s->path().empty() && s->path() == path) return s;
  return nullptr;
}

// A negative index matches no scene, even one whose own build index is negative.
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
  for (Scene* s : World::Current().scenes())
    if (buildIndex >= 0 && s->buildIndex() == buildIndex) return s;
  return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) {
  const auto scenes = World::Current().scenes();
  return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<std::size_t>(index)] : nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(World::Current().scenes().size()); }

int SceneManager::sceneCountInBuildSettings() {
  Content* content = Content::TryCurrent();
  return content ? static_cast<int>(content->buildScenes().size()) : 0;
}

Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }

bool SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.isLoaded()) {
    Log::Error(fmt::format("SceneManager.SetActiveScene failed; scene '{}' is not loaded", scene.name()));
    return false;
  }
  World::Current().SetActiveScene(scene);
  return true;
}

void SceneManager::DontDestroyOnLoad(Node& node) {
  if (node.parent()) {
    Log::Warning("DontDestroyOnLoad only works for root nodes", &node);
    return;
  }
  World::Current().KeepAcrossLoads(node);
}

// The persistent scene is not among the world's scenes(), so it is added separately, and last:
// searches prefer a match in an ordinary scene.
std::vector<Scene*> SceneManager::SearchedScenes() {
  World& world = World::Current();
  std::vector<Scene*> scenes;
  for (Scene* s : world.scenes())
    if (s->isLoaded()) scenes.push_back(s);
  if (world.HasPersistentScene()) scenes.push_back(&world.persistentScene());
  return scenes;
}

// Splits off the first name and leaves the remainder to Node::Find. "/a/b/c" gives first "a" and
// rest "b/c", with "a" compared to roots only; "b" gives first "b" and an empty rest, which means
// the matching node itself.
Node* SceneManager::Find(std::string_view path) {
  const bool absolute = path.starts_with('/');
  const std::string_view relative = absolute ? path.substr(1) : path;
  const std::string_view first = relative.substr(0, relative.find('/'));
  const std::string_view rest = first.size() < relative.size() ? relative.substr(first.size() + 1) : std::string_view{};
  std::vector<Node*> stack;
  for (Scene* scene : SearchedScenes())
    for (Node* root : scene->GetRootGameObjects()) {
      if (absolute) {
        if (root->name() != first || !root->activeInHierarchy()) continue;
        Node* found = rest.empty() ? root : root->Find(rest);
        if (found && found->activeInHierarchy()) return found;
      } else {
        stack.assign(1, root);
        while (!stack.empty()) {
          Node* n = stack.back();
          stack.pop_back();
          // Skipping an inactive node drops its whole subtree, which is correct because nothing
          // below it can be active in the hierarchy.
          if (!n->activeInHierarchy()) continue;
          // A node with the right name but no active match below it doesn't end the search; its
          // children and the later nodes are still tried.
          if (Node* found = n->name() == first ? (rest.empty() ? n : n->Find(rest)) : nullptr;
              found && found->activeInHierarchy())
            return found;
          // Pushed last to first, so the first child is popped next and nodes are visited depth
          // first in child order.
          for (std::size_t i = n->childCount(); i-- > 0;) stack.push_back(n->GetChild(i));
        }
      }
    }
  return nullptr;
}

// The copy is named after the first entry of "nodes"; when that has no name, the result is
// "Node(Clone)".
Node* SceneManager::Instantiate(const NodeTemplate& original, Node* parent) {
  const Json& file = original.file();
  const auto nodes = file.find("nodes");
  std::string name = "Node";
  if (nodes != file.end() && nodes->is_array() && !nodes->empty() && (*nodes)[0].is_object())
    name = (*nodes)[0].value("name", name);
  return CopyOf(file, name + "(Clone)", parent, nullptr, original.path());
}

// Copies by writing the node to JSON and reading it back. References leaving the subtree become
// negative ids, which CopyOf resolves through the writer's list, so `writer` has to live until
// CopyOf returns. A node that is no longer alive gives null.
Node* SceneManager::Instantiate(const Node& original, Node* parent) {
  if (!original.IsAlive()) return nullptr;
  SceneWriter writer;
  Node* root = const_cast<Node*>(&original);
  const Json file = writer.Write(std::span<Node* const>(&root, 1), true);
  return CopyOf(file, original.name() + "(Clone)", parent, &writer.outsideObjects(), original.name());
}

}  // namespace engine
