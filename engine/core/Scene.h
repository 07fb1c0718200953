#pragma once
// Scene: a set of root nodes that are loaded and unloaded together. The world always has
// one scene at start ("Untitled", active) and a persistent scene for nodes that survive
// scene loads. Loading scene files and the build list live in engine/data.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class World;

class Scene {
 public:
  Scene(std::string name, int handle);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] int buildIndex() const { return buildIndex_; }
  [[nodiscard]] bool isLoaded() const { return isLoaded_; }
  [[nodiscard]] int handle() const { return handle_; }
  [[nodiscard]] std::vector<Node*> GetRootGameObjects() const;
  [[nodiscard]] std::size_t rootCount() const { return roots_.size(); }

  // Set by the scene manager as it loads and unloads the scene.
  void SetPath(std::string path) { path_ = std::move(path); }
  void SetBuildIndex(int index) { buildIndex_ = index; }
  void SetLoaded(bool loaded) { isLoaded_ = loaded; }

 private:
  friend class Node;
  friend class World;
  std::string name_;
  std::string path_;
  int buildIndex_ = -1;
  bool isLoaded_ = true;
  int handle_;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine
