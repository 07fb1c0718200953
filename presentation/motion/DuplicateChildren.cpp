/*
 * Copies a provider's children under a receiver. CopyGOs clears the receiver if asked, then
 * instantiates, places and names each copy, and last points its EnableOneChild list at its own
 * children. Names are the only link between originals and copies, and where several children share
 * one, the first is found.
 */
#include "presentation/motion/DuplicateChildren.h"

#include <string>

#include "engine/data/SceneManager.h"
#include "engine/render/Primitives.h"
#include "framework/logging/Dbg.h"
#include "interaction/behaviours/EnableOneChild.h"

namespace Roadmoor {

namespace {

engine::Node* ChildNamed(const engine::Node& parent, const std::string& name, const engine::Node* except) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    engine::Node* child = parent.GetChild(i);
    if (child != except && child->name() == name) return child;
  }
  return nullptr;
}

// The copy's list names its own children where the original's names its own.
void RemapEnableOneChild(const engine::Node& original, engine::Node& copy) {
  const auto* from = original.GetComponent<EnableOneChild>();
  auto* to = copy.GetComponent<EnableOneChild>();
  if (!from || !to) return;
  // Slots keep their index; an empty entry, or one with no child of that name in the copy, becomes
  // null.
  to->orderOfEnabling.resize(from->orderOfEnabling.size());
  for (std::size_t i = 0; i < from->orderOfEnabling.size(); ++i) {
    const engine::Node* entry = from->orderOfEnabling[i].Get();
    to->orderOfEnabling[i] = entry ? ChildNamed(copy, entry->name(), nullptr) : nullptr;
  }
}

}  // namespace

void DuplicateChildren::CopyGOs() {
  engine::Node* from = provider.Get();
  engine::Node* to = receiver.Get();
  if (!from || !to) {
    Tarnwick::Dbg::LogWarning("Needs a provider and a receiver to copy children.", this);
    return;
  }
  // DestroyImmediate takes the child out at once, which this loop needs in order to end.
  if (deleteOldGOs)
    while (to->childCount() > 0) engine::Object::DestroyImmediate(to->GetChild(to->childCount() - 1));
  engine::Node* cube = to->childCount() == 0 ? &engine::CreatePrimitive(engine::PrimitiveType::Cube, to) : nullptr;

  for (engine::Node* original : from->children()) {
    // The stand-in cube is no child of the receiver's own, so it never hides a name.
    if (!deleteOldGOs && ChildNamed(*to, original->name(), cube)) continue;
    engine::Node* copy = engine::SceneManager::Instantiate(*original, to);
    if (!copy) continue;
    // An original at x 3 with its provider at x 1 goes to x 12 for a receiver at x 10; the offset
    // is taken in world axes.
    copy->SetPosition(original->position() - from->position() + to->position());
    copy->SetRotation(original->rotation());
    // A later run without deleteOldGOs recognises this copy by its exact name.
    copy->SetName(original->name());
    RemapEnableOneChild(*original, *copy);
  }
  if (cube) engine::Object::DestroyImmediate(cube);
}

}  // namespace Roadmoor
