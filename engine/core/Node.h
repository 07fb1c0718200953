#pragma once
// Node: a scene object with a name, an own and an effective active flag, a layer, a parent
// and ordered children, a local transform, and components. Nodes are owned by their parent,
// or by their scene when at the root.
//
// World transforms are cached: each node keeps its world matrix, its inverse, its world
// position, rotation and lossy scale until its own local transform changes, it is re-parented,
// or an ancestor's changes. A change marks the subtree stale (stopping at nodes already stale)
// and a read recomputes only the stale part of its parent chain, with the same arithmetic as
// working the chain out afresh.
//
// Component look-up by type: each node keeps a small table, per requested type, of which of
// its components match (a bit per component, found with one dynamic_cast per component the
// first time). Adding or destroying a component clears the table, so a look-up made during a
// hook sees the list as it is. Nodes of more than 64 components are searched without it.
#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

class Node final : public Object {
 public:
  // Creates a node at the root of the world's active scene, or as the last child of parent.
  static Node& Create(std::string name, Node* parent = nullptr);
  // Creates a node at the root of the given scene.
  static Node& CreateIn(Scene& scene, std::string name);
  ~Node() override;

  // --- activity ---
  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating runs Awake (first time) and OnEnable of enabled components in the subtree;
  // deactivating runs OnDisable and stops every routine started on those components. Every
  // node's activeInHierarchy is set before the first hook runs (see Component).
  void SetActive(bool active);
  [[nodiscard]] int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // This node and every descendant, inactive ones included.
  void SetLayerRecursively(int layer) {
    layer_ = layer;
    for (const auto& child : children_) child->SetLayerRecursively(layer);
  }

  // --- hierarchy ---
  [[nodiscard]] Node* parent() const { return parent_; }
  // nullptr moves the node to the root of its scene.
  void SetParent(Node* parent, bool worldPositionStays = true);
  [[nodiscard]] std::size_t childCount() const { return children_.size(); }
  [[nodiscard]] Node* GetChild(std::size_t index) const;
  [[nodiscard]] std::vector<Node*> children() const;
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // A descendant by relative path "a/b/c" (names of active or inactive nodes).
  [[nodiscard]] Node* Find(std::string_view path) const;
  // "/root/child/grandchild"
  [[nodiscard]] std::string Path() const;
  [[nodiscard]] Scene* scene() const { return scene_; }
  [[nodiscard]] Node& root();
  [[nodiscard]] bool IsChildOf(const Node& ancestor) const;

  // --- transform ---
  [[nodiscard]] const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    TransformChanged();
  }
  [[nodiscard]] const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) {
    localRotation_ = NormalizedRotation(q);
    TransformChanged();
  }
  [[nodiscard]] const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    TransformChanged();
  }
  [[nodiscard]] Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuaternionEuler(degrees)); }

  // The world pose comes from the cache, by reference: copy it to keep it across a change of
  // the node or an ancestor.
  [[nodiscard]] const Vector3& position() const {
    if (stale_ & STALE_POSITION) UpdatePosition();
    return position_;
  }
  void SetPosition(const Vector3& p);
  [[nodiscard]] const Quaternion& rotation() const {
    if (stale_ & STALE_ROTATION) UpdateRotation();
    return rotation_;
  }
  void SetRotation(const Quaternion& q);
  [[nodiscard]] Vector3 eulerAngles() const { return EulerAngles(rotation()); }
  [[nodiscard]] const Vector3& lossyScale() const {
    if (stale_ & STALE_SCALE) UpdateScale();
    return lossyScale_;
  }
  [[nodiscard]] Matrix4x4 localToWorldMatrix() const {
    if (stale_ & STALE_MATRIX) UpdateMatrix();
    return localToWorld_;
  }
  [[nodiscard]] Matrix4x4 worldToLocalMatrix() const {
    if (stale_ & STALE_INVERSE) UpdateInverse();
    return worldToLocal_;
  }
  [[nodiscard]] Vector3 TransformPoint(const Vector3& p) const;
  [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& p) const;
  [[nodiscard]] Vector3 TransformDirection(const Vector3& d) const;
  [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& d) const;
  // Turns the node so that its forward axis points at the world position; nothing when it is
  // the node's own position.
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0)) {
    if (worldPosition != position()) SetRotation(LookRotation(worldPosition - position(), worldUp));
  }
  [[nodiscard]] Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  [[nodiscard]] Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  [[nodiscard]] Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

  // --- components ---
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  // Adds a component made elsewhere (by type name, from a scene file).
  Component& Attach(std::unique_ptr<Component> component);

  template <class T>
  [[nodiscard]] T* GetComponent() const {
    std::uint64_t matches = Matches(TypeKey<T>, &Matching<T>);
    if (matches == OVERFLOW_MATCHES) {
      for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
      return nullptr;
    }
    return matches ? CastMatch<T>(components_[std::countr_zero(matches)].get()) : nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents<T>(found);
    return found;
  }
  // Depth first, this node first; inactive nodes only when asked.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  // The same into a list the caller keeps, emptied first: no allocation once it has grown.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const {
    found.clear();
    CollectInChildren<T>(found, includeInactive);
  }
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 protected:
  void DestroyNow() override;

 private:
  friend class Component;
  friend class World;
  friend class Scene;
  explicit Node(std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    AppendComponents<T>(found);
    for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
  }

  // --- look-up by type ---
  // One address per requested type: the key of the match table.
  template <class T>
  static constexpr char TypeKey = 0;
  static constexpr std::uint64_t OVERFLOW_MATCHES = ~std::uint64_t{0};
  using MatchTest = bool (*)(const Component&);
  template <class T>
  static bool Matching(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
  }
  template <class T>
  static T* CastMatch(Component* c) {
    // Interfaces are reached by a cast of the match alone; component classes need none.
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(c);
    } else {
      return dynamic_cast<T*>(c);
    }
  }
  // A bit per component that is a T, or OVERFLOW_MATCHES on a node of more than 64.
  [[nodiscard]] std::uint64_t Matches(const char& key, MatchTest test) const {
    for (const TypeMatches& m : matches_)
      if (m.key == &key) return m.components;
    return FindMatches(key, test);
  }
  [[nodiscard]] std::uint64_t FindMatches(const char& key, MatchTest test) const;
  template <class T>
  void AppendComponents(std::vector<T*>& found) const {
    std::uint64_t matches = Matches(TypeKey<T>, &Matching<T>);
    if (matches == OVERFLOW_MATCHES) {
      for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
      return;
    }
    for (; matches; matches &= matches - 1) found.push_back(CastMatch<T>(components_[std::countr_zero(matches)].get()));
  }
  void ComponentsChanged() { matches_.clear(); }
  // Recomputes the effective flag of this subtree and runs the component hooks it implies.
  void RefreshActive();
  void DestroyComponent(Component& component);
  void Teardown();
  void MoveToScene(Scene* scene);
  std::unique_ptr<Node> Detach();
  // Sets the flag of every node of the subtree that changes with this one, parent before
  // children, and lists their components in the same order, before any hook runs.
  void FlagSubtree(bool active, std::vector<Component*>& walk);
  void RunActivationHooks(bool active);

  // --- cached world transform ---
  static constexpr std::uint8_t STALE_MATRIX = 1, STALE_INVERSE = 2, STALE_POSITION = 4, STALE_ROTATION = 8,
                                STALE_SCALE = 16, STALE_ALL = 31;
  // A stale node's subtree is stale too, so marking stops where everything already is.
  void TransformChanged() {
    if (stale_ != STALE_ALL) MarkStale();
  }
  void MarkStale();
  void Fresh(std::uint8_t part) const;
  void UpdateMatrix() const;
  void UpdateInverse() const;
  void UpdatePosition() const;
  void UpdateRotation() const;
  void UpdateScale() const;

  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  int layer_ = 0;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_ = QuaternionIdentity();
  Vector3 localScale_{1.0f};

  mutable std::uint8_t stale_ = STALE_ALL;
  mutable Vector3 position_{0.0f};
  mutable Quaternion rotation_ = QuaternionIdentity();
  mutable Vector3 lossyScale_{1.0f};
  mutable Matrix4x4 localToWorld_{1.0f};
  mutable Matrix4x4 worldToLocal_{1.0f};

  struct TypeMatches {
    const char* key;
    std::uint64_t components;
  };
  mutable std::vector<TypeMatches> matches_;
};

template <class T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}

}  // namespace engine
