/*
 * Maintains the node tree: ownership, effective activity, cached world transforms and attached
 * components. Each node sits in one owning list, its parent's children or its scene's roots, and
 * parent_ and scene_ must agree with that list. Changes to activity first flag the whole affected
 * subtree and then run component hooks, which may change the tree again, so state is checked anew
 * after each hook. Transform setters only mark caches stale, and reads work the values out on
 * demand. Destruction runs the teardown first and then hands the object to the world's Bury.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Node::Node(std::string name) { SetName(std::move(name)); }
Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent) {
  if (!parent) return CreateIn(World::Current().activeScene(), std::move(name));
  auto* node = new Node(std::move(name));
  parent->children_.emplace_back(node);
  node->parent_ = parent;
  node->scene_ = parent->scene_;
  // Copied directly without running hooks, since a new node has no components yet.
  node->activeInHierarchy_ = parent->activeInHierarchy_;
  return *node;
}

Node& Node::CreateIn(Scene& scene, std::string name) {
  auto* node = new Node(std::move(name));
  scene.roots_.emplace_back(node);
  node->scene_ = &scene;
  return *node;
}

// ----- activity -----

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

// A child switched off by its own flag stays inactive whatever happens above it, so its subtree is
// left out of the walk.
void Node::FlagSubtree(bool active, std::vector<Component*>& walk) {
  activeInHierarchy_ = active;
  for (const auto& c : components_) walk.push_back(c.get());
  for (const auto& child : children_)
    if (child->IsAlive() && child->activeSelf_ && child->activeInHierarchy_ != active) child->FlagSubtree(active, walk);
}

void Node::RefreshActive() {
  // Switching on a node under an inactive parent changes activeSelf_ only: the result stays false
  // and no hook runs.
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_ || !IsAlive()) return;
  RunActivationHooks(now);
}

void Node::RunActivationHooks(bool active) {
  // The listed components sit on the world's shared walk list above any walk this one is
  // nested in; hooks may add or destroy components and nodes, so the dead and those whose node
  // changed state again meanwhile are skipped.
  auto& walk = World::Current().activationWalk_;
  const std::size_t begin = walk.size();
  FlagSubtree(active, walk);
  const std::size_t end = walk.size();
  // Walks by index because a nested activation can grow the shared list and move its storage.
  for (std::size_t i = begin; i < end; ++i) {
    Component* c = walk[i];
    if (!c->IsAlive() || c->node_->activeInHierarchy_ != active) continue;
    if (active) {
      if (!c->awoken_) {
        // Set before the call, so that an activation nested inside Awake does not run Awake a
        // second time.
        c->awoken_ = true;
        c->Call(Component::Hook::Awake);
      }
      // Awake may have destroyed or disabled the component or deactivated its node, so all three
      // are checked again.
      if (c->IsAlive() && c->enabled_ && c->node_->activeInHierarchy_) c->SetActiveAndEnabled(true);
    } else {
      c->SetActiveAndEnabled(false);
      c->StopAllRoutines();
    }
  }
  // Drops only this walk's part, leaving an outer walk's entries in place.
  walk.resize(begin);
}

// ----- hierarchy -----

Node* Node::GetChild(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> list;
  list.reserve(children_.size());
  for (const auto& c : children_) list.push_back(c.get());
  return list;
}

int Node::GetSiblingIndex() const {
  const auto& owners = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < owners.size(); ++i)
    if (owners[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& owners = parent_ ? parent_->children_ : scene_->roots_;
  const int current = GetSiblingIndex();
  if (current < 0) return;
  auto self = std::move(owners[current]);
  owners.erase(owners.begin() + current);
  // The limit is taken after removal, so index means the final position: in A, B, C, moving A to 2
  // leaves B, C and then gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(owners.size()));
  owners.insert(owners.begin() + index, std::move(self));
}

// An empty path gives this node, and empty parts are skipped, so "a//b" reads as "a/b". At each
// level the first child with the name is followed, without trying a later namesake if the rest of
// the path fails.
Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const Node* next = nullptr;
    for (const auto& c : at->children_) {
      if (c->name() == part) {
        next = c.get();
        break;
      }
    }
    at = next;
  }
  return const_cast<Node*>(at);
}

std::string Node::Path() const {
  std::string path;
  for (const Node* n = this; n; n = n->parent_) path.insert(0, "/" + n->name());
  return path;
}

Node& Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return *n;
}

// A node counts as a child of itself, which is how SetParent refuses to make a node its own
// parent.
bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == &ancestor) return true;
  return false;
}

// The node must be in its owner's list. The caller has to keep the result, since dropping it frees
// the node, and has to update parent_, which still names the old parent.
std::unique_ptr<Node> Node::Detach() {
  auto& owners = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(owners.begin(), owners.end(), [this](const auto& n) { return n.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  owners.erase(it);
  return self;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("Cannot make node '" + name() + "' a child of itself or of its own descendant", this);
    return;
  }
  // Taken as copies before the move, because the getters return references into a cache that the
  // new parent will change.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  auto self = Detach();
  Scene* newScene = parent ? parent->scene_ : scene_;
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else {
    newScene->roots_.push_back(std::move(self));
  }
  if (newScene != scene_) MoveToScene(newScene);
  // Without this, a move that keeps the local transform would go on showing the world pose under
  // the old parent.
  MarkStale();
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.0f);
    Vector3 scale;
    // World scale 2 under a parent scale of 4 gives local 0.5. An axis the parent flattens to 0
    // cannot be restored, so it becomes 0 instead of dividing by zero.
    for (int i = 0; i < 3; ++i) scale[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : 0.0f;
    SetLocalScale(scale);
  }
  // Comes last because it may run hooks, which should see the new parent, scene and pose.
  RefreshActive();
}

void Node::MoveToScene(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->MoveToScene(scene);
}

// ----- transform -----

void Node::MarkStale() {
  // Stopping at fully stale children works because computing a part of a live child also refreshes
  // a part of its parent. A child holding anything fresh therefore has a parent that is not fully
  // stale, and a later change still reaches it.
  stale_ = STALE_ALL;
  for (const auto& child : children_) child->TransformChanged();
}

void Node::Fresh(std::uint8_t part) const {
  // A destroyed node is out of its parent's list, so no change above would reach it: it works
  // its values out afresh on every read until it is freed.
  if (IsAlive()) stale_ &= static_cast<std::uint8_t>(~part);
}

void Node::UpdateMatrix() const {
  // translate * rotate * scale, written out: the same numbers without two matrix products.
  Matrix4x4 local = glm::mat4_cast(localRotation_);
  // Scaling the three rotation columns equals multiplying by a scale matrix on the right.
  for (int column = 0; column < 3; ++column) local[column] *= localScale_[column];
  local[3] = Vector4(localPosition_, 1.0f);
  localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
  Fresh(STALE_MATRIX);
}

void Node::UpdateInverse() const {
  worldToLocal_ = glm::inverse(localToWorldMatrix());
  Fresh(STALE_INVERSE);
}

void Node::UpdatePosition() const {
  // Needs only the parent's matrix, so reading a position does not build this node's own.
  position_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
  Fresh(STALE_POSITION);
}

void Node::UpdateRotation() const {
  rotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
  Fresh(STALE_ROTATION);
}

void Node::UpdateScale() const {
  // Multiplied per axis, so it leaves out the skew that a turned child gets under an unevenly
  // scaled parent.
  lossyScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
  Fresh(STALE_SCALE);
}

void Node::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Node::SetRotation(const Quaternion& q) {
  // Cancels the parent's rotation, so that parent times local gives q again.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Node::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }

Vector3 Node::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

// Uses rotation alone: unlike TransformPoint, neither scale nor translation affects the result.
Vector3 Node::TransformDirection(const Vector3& d) const { return rotation() * d; }

Vector3 Node::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

// ----- components and destruction -----

std::uint64_t Node::FindMatches(const char& key, MatchTest test) const {
  if (components_.size() > 64) return OVERFLOW_MATCHES;
  std::uint64_t found = 0;
  // Components 0 and 2 matching gives binary 101, and the lowest set bit is the first match. If
  // all 64 match, the value equals OVERFLOW_MATCHES, and callers then search by cast with the same
  // result.
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (test(*components_[i])) found |= std::uint64_t{1} << i;
  // A node asked for many types (a root under many searches) keeps only the first few.
  if (matches_.size() < 32) matches_.push_back({&key, found});
  return found;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.node_ = this;
  components_.push_back(std::move(component));
  ComponentsChanged();
  World::Current().Register(c);
  // On an inactive node Awake waits until RunActivationHooks first reaches the component. The node
  // link, list and registration are complete before any hook runs.
  if (activeInHierarchy_) {
    c.awoken_ = true;
    c.Call(Component::Hook::Awake);
    if (c.IsAlive() && c.enabled_ && activeInHierarchy_) c.SetActiveAndEnabled(true);
  }
  return c;
}

void Node::DestroyComponent(Component& component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const auto& c) { return c.get() == &component; });
  if (it == components_.end()) return;
  // Ownership is taken out before the erase, which would otherwise free the component instead of
  // passing it to Bury.
  std::unique_ptr<Component> owned = std::move(*it);
  components_.erase(it);
  ComponentsChanged();
  World::Current().Bury(std::move(owned));
}

void Node::Teardown() {
  // OnDisable and OnDestroy of every component, children after their parent; the
  // children stay owned by this node and are freed with it at the end of the frame.
  std::vector<Component*> components;
  // Walks a separate list, since components_ can change while its components are destroyed.
  for (auto& c : components_) components.push_back(c.get());
  for (Component* c : components) Object::Destroy(c);
  for (Node* child : children()) {
    if (child->IsAlive()) child->Teardown();
  }
  // Marked only after the components and children are done, so their hooks still find this node
  // alive.
  MarkDestroyed();
  // Fresh no longer clears flags on a destroyed node, so from here each read recomputes.
  stale_ = STALE_ALL;
}

void Node::DestroyNow() {
  Teardown();
  // Only the top node leaves its owner's list; its descendants go along inside it.
  World::Current().Bury(Detach());
}

}  // namespace engine
