#include "framework/references/HierarchyReferenceBase.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Cindervale::Utility {

namespace {

// Depth first through the active children named by each part in turn, so a same-named
// sibling that lacks the rest of the path does not hide the one that has it.
engine::Node* Descend(engine::Node& node, const std::vector<std::string_view>& parts, std::size_t index) {
  if (index == parts.size()) return &node;
  for (engine::Node* child : node.children())
    if (child->activeInHierarchy() && child->name() == parts[index])
      if (engine::Node* found = Descend(*child, parts, index + 1)) return found;
  return nullptr;
}

}  // namespace

engine::Node* FindActiveNodeByPath(std::string_view path) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  engine::World* world = engine::World::TryCurrent();
  if (parts.empty() || !world) return nullptr;
  for (engine::Scene* scene : world->scenes()) {
    if (!scene->isLoaded()) continue;
    for (engine::Node* root : scene->GetRootGameObjects())
      if (root->activeInHierarchy() && root->name() == parts[0])
        if (engine::Node* found = Descend(*root, parts, 1)) return found;
  }
  return nullptr;
}

}  // namespace Cindervale::Utility
