/*
 * Runs layout controllers over a subtree, either at once or from a list of marked roots kept for
 * each world. The first mark in a world adds a hook to its render phase, and that hook drains the
 * list. The hook owns the list while the file-wide registry only watches it, so an entry expires
 * once its hook is gone.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

namespace {

// A node whose controllers are all disabled does not count, which ends the climb in
// MarkLayoutForRebuild there.
bool HasController(const Node& node) {
  return std::any_of(node.components().begin(), node.components().end(), [](const auto& c) {
    return c->isActiveAndEnabled() && dynamic_cast<ILayoutController*>(c.get());
  });
}

// Goes depth first, a node's own controllers before its children; an inactive node cuts off
// everything below it.
template <class Pass>
void RunPass(Node& node, Pass pass) {
  if (!node.activeInHierarchy()) return;
  // By index: a controller may add components or children while it runs.
  for (std::size_t i = 0; i < node.components().size(); ++i) {
    Component* component = node.components()[i].get();
    if (auto* controller = dynamic_cast<ILayoutController*>(component);
        controller && component->isActiveAndEnabled())
      pass(*controller);
  }
  for (std::size_t i = 0; i < node.childCount(); ++i) RunPass(*node.GetChild(i), pass);
}

// The rebuilds marked in one world, run by that world's rendering step.
struct Marked {
  std::vector<Ref<RectTransform>> roots;
  void Run() {
    std::vector<Ref<RectTransform>> now;
    // Swapped out first, so a rebuild that marks further roots fills the emptied list without
    // disturbing this loop; those wait for the next run.
    now.swap(roots);
    for (const auto& root : now)
      if (root) LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
  }
};

struct Registered {
  World* world;
  std::weak_ptr<Marked> marked;  // the world's hook owns it
};
std::vector<Registered> registry;

std::shared_ptr<Marked> MarkedOf(World& world, bool create) {
  // Expired entries go before addresses are compared, so a new world that reuses an old one's
  // address does not match its dead entry.
  std::erase_if(registry, [](const Registered& r) { return r.marked.expired(); });
  for (const auto& r : registry)
    if (r.world == &world) return r.marked.lock();
  // RebuildMarked asks without creating, so a world in which nothing was marked gets no hook.
  if (!create) return nullptr;
  auto marked = std::make_shared<Marked>();
  world.AddPhaseHook(FramePhase::Render, Delegate<void()>([marked] { marked->Run(); }));
  registry.push_back({&world, marked});
  return marked;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
  // Two whole walks rather than one, so the horizontal passes of the entire subtree are done
  // before any vertical pass starts.
  RunPass(layoutRoot.node(), [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  RunPass(layoutRoot.node(), [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  RectTransform* root = &rect;
  // Marking a label in a row in a column, with controllers on both, stores the column. A parent
  // that has a controller but no rect is climbed past without becoming the root.
  for (Node* parent = rect.node().parent(); parent && HasController(*parent); parent = parent->parent())
    if (auto* parentRect = parent->GetComponent<RectTransform>()) root = parentRect;
  World* world = World::TryCurrent();
  if (!world) return;
  auto marked = MarkedOf(*world, true);
  if (std::find(marked->roots.begin(), marked->roots.end(), Ref<RectTransform>(root)) == marked->roots.end())
    marked->roots.emplace_back(root);
}

void LayoutRebuilder::RebuildMarked() {
  World* world = World::TryCurrent();
  if (!world) return;
  if (auto marked = MarkedOf(*world, false)) marked->Run();
}

}  // namespace engine
