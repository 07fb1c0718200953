/*
 * The scene keeps ownership of its roots; callers get a snapshot of raw pointers.
 */
#include "engine/core/Scene.h"

#include "engine/core/Node.h"

namespace engine {

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
// Defaulted here, where Node is complete, because unique_ptr must delete it.
Scene::~Scene() = default;

std::vector<Node*> Scene::GetRootGameObjects() const {
  std::vector<Node*> roots;
  roots.reserve(roots_.size());
  for (const auto& r : roots_) roots.push_back(r.get());
  return roots;
}

}  // namespace engine
