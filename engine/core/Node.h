#pragma once
// Node: a scene object with a name, an own and an effective active flag, a layer, a parent
// and ordered children, a local transform, and components. Nodes are owned by their parent,
// or by their scene when at the root.
#include <memory>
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
  // deactivating runs OnDisable and stops every routine started on those components.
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
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
  [[nodiscard]] const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) { localRotation_ = NormalizedRotation(q); }
  [[nodiscard]] const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) { localScale_ = s; }
  [[nodiscard]] Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuaternionEuler(degrees)); }

  [[nodiscard]] Vector3 position() const;
  void SetPosition(const Vector3& p);
  [[nodiscard]] Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  [[nodiscard]] Vector3 eulerAngles() const { return EulerAngles(rotation()); }
  [[nodiscard]] Vector3 lossyScale() const;
  [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
  [[nodiscard]] Matrix4x4 worldToLocalMatrix() const;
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
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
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
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
  }
  // Recomputes the effective flag of this subtree and runs the component hooks it implies.
  void RefreshActive();
  void DestroyComponent(Component& component);
  void Teardown();
  void MoveToScene(Scene* scene);
  std::unique_ptr<Node> Detach();
  [[nodiscard]] Matrix4x4 parentMatrix() const;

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
};

template <class T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}

}  // namespace engine
