/*
 * Turns JSON scene data into nodes and components, and live nodes back into JSON. Reading starts
 * with Parse or Use, then Step makes the nodes with their components, links parents not yet found
 * and sets component fields last, so a field may refer to a node listed later. The nodes stay
 * inactive until Activate, which must come after the last Step. These passes share entries_, one
 * per listed node in file order, and byId_, which maps a file's ids to indexes in entries_.
 * Writing numbers the nodes before it writes any field, for the same reason.
 */
#include "engine/data/SceneFile.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/data/Reflection.h"
#include "engine/data/SerializationCallbackReceiver.h"

namespace engine {

namespace {

// A small JSON value read by one codec, or an error for it; true when absent.
template <class V>
bool ReadOptional(const Json& object, std::string_view key, V& value, ReadContext& context) {
  auto it = object.find(key);
  // An explicit null counts as absent, and value then keeps what the caller put in it, so callers
  // preset the default.
  if (it == object.end() || it->is_null()) return true;
  auto at = context.At(key);
  return FieldCodec<V>::Read(*it, value, context);
}

void RunBeforeSerialize(const std::vector<Node*>& order) {
  for (Node* n : order) {
    // By index: a hook may add components to its node.
    for (std::size_t i = 0; i < n->components().size(); ++i) {
      Component* c = n->components()[i].get();
      auto* receiver = c->IsAlive() ? dynamic_cast<ISerializationCallbackReceiver*>(c) : nullptr;
      if (!receiver) continue;
      // An exception from one hook is logged here, so the remaining components still get theirs.
      try {
        receiver->OnBeforeSerialize();
      } catch (...) {
        LogCurrentException(c->Describe() + " OnBeforeSerialize");
      }
    }
  }
}

}  // namespace

SceneReader::SceneReader(Scene& scene, std::string file, Node* parent)
    : scene_(scene), parent_(parent), context_(std::move(file)) {
  // An id from the file wins; only an unmatched negative id goes to outside, such as the -1 that
  // SceneWriter::Write gives the first node in outside_. The lambda holds this, so the reader must
  // stay at its address while context_ is in use.
  context_.nodeById = [this](std::int64_t id) -> Node* {
    if (auto it = byId_.find(id); it != byId_.end()) return entries_[it->second].node;
    return id < 0 && outside ? outside(id) : nullptr;
  };
}

SceneReader::~SceneReader() = default;

bool SceneReader::Parse(std::string_view text) {
  if (!context_.Parse(text, owned_)) return false;
  file_ = &owned_;
  return Start();
}

bool SceneReader::Use(const Json& file) {
  // Only the address is kept and entries_ points into the same tree, so the caller must keep file
  // alive and unchanged until Step returns true.
  file_ = &file;
  return Start();
}

bool SceneReader::Start() {
  auto nodes = file_->is_object() ? file_->find("nodes") : file_->end();
  if (!file_->is_object() || nodes == file_->end() || !nodes->is_array()) {
    context_.Expected("a scene file {\"nodes\": [...]}", file_->is_object() ? Json("{...}") : *file_);
    // A null file_ makes Step report that it is done without making a node.
    file_ = nullptr;
    return false;
  }
  entries_.reserve(nodes->size());
  for (const auto& node : *nodes) entries_.push_back({&node, nullptr, true, {}});
  byId_.reserve(entries_.size());
  return true;
}

float SceneReader::progress() const {
  // One unit per node for MakeNode, one for LinkParents and one per node for ReadFields. The
  // single unit also keeps the divisor above zero when there are no nodes.
  const std::size_t total = 2 * entries_.size() + 1;
  return static_cast<float>(done_) / static_cast<float>(total);
}

bool SceneReader::Step(std::size_t budget) {
  if (!file_) return true;
  const std::size_t n = entries_.size();
  auto atNodes = context_.At(std::string_view("nodes"));
  // done_ carries over between calls. With 3 nodes there are 7 units: 0 to 2 make nodes, 3 links
  // parents, and 4 to 6 read the fields of entries 0 to 2.
  for (; budget > 0 && done_ < 2 * n + 1; --budget, ++done_) {
    if (done_ < n) {
      MakeNode(done_);
    } else if (done_ == n) {
      LinkParents();
    } else {
      ReadFields(done_ - n - 1);
    }
  }
  return done_ == 2 * n + 1;
}

void SceneReader::MakeNode(std::size_t index) {
  Entry& e = entries_[index];
  auto at = context_.At(index);
  const Json& json = *e.json;
  if (!json.is_object()) {
    context_.Expected("a node object", json);
    // The entry stays with a null node, which the later passes skip; removing it would shift the
    // indexes kept in byId_.
    return;
  }
  std::string name = "Node";
  ReadOptional(json, "name", name, context_);
  // Under a parent made already, at once (moving it there later costs a search of the roots).
  Node* parent = nullptr;
  // This node's own id enters byId_ only further down, so it cannot become its own parent here. A
  // parent not found yet gives no error, because LinkParents tries again once all ids are known.
  if (auto p = json.find("parent"); p != json.end())
    if (const auto id = detail::Int64Of(*p))
      if (auto it = byId_.find(*id); it != byId_.end()) parent = entries_[it->second].node;
  Node& node = parent ? Node::Create(std::move(name), parent) : Node::CreateIn(scene_, std::move(name));
  // Built inactive so that no hook runs before every field is set.
  node.SetActive(false);
  e.node = &node;

  if (auto id = json.find("id"); id != json.end()) {
    auto idAt = context_.At(std::string_view("id"));
    std::int64_t value = 0;
    // On a duplicate id, emplace keeps the first entry. The second node is still made, but parent
    // links and references with that id reach the first.
    if (FieldCodec<std::int64_t>::Read(*id, value, context_) && !byId_.emplace(value, index).second)
      context_.Expected("an id not used by another node", *id);
  }
  // Only stored here, since the node must stay inactive until Activate applies it.
  ReadOptional(json, "active", e.active, context_);
  if (auto layer = json.find("layer"); layer != json.end()) {
    auto layerAt = context_.At(std::string_view("layer"));
    const int byName = layer->is_string() ? LayerMask::NameToLayer(layer->get_ref<const std::string&>()) : -1;
    const auto number = detail::Int64Of(*layer);
    if (byName >= 0) {
      node.SetLayer(byName);
    } else if (number && *number >= 0 && *number < 32) {
      node.SetLayer(static_cast<int>(*number));
    } else {
      context_.Expected("a layer name or a number from 0 to 31", *layer);
    }
  }
  Vector3 position(0.0f), scale(1.0f);
  Quaternion rotation = QuaternionIdentity();
  // An absent value returns true, so the preset default is applied; a malformed one returns false
  // and the node's own value is left alone.
  if (ReadOptional(json, "position", position, context_)) node.SetLocalPosition(position);
  if (ReadOptional(json, "rotation", rotation, context_)) node.SetLocalRotation(rotation);
  if (ReadOptional(json, "scale", scale, context_)) node.SetLocalScale(scale);

  auto components = json.find("components");
  if (components == json.end() || components->is_null()) return;
  auto componentsAt = context_.At(std::string_view("components"));
  if (!components->is_array()) {
    context_.Expected("an array of components", *components);
    return;
  }
  for (std::size_t i = 0; i < components->size(); ++i) {
    auto cAt = context_.At(i);
    const Json& c = (*components)[i];
    auto type = c.is_object() ? c.find("type") : c.end();
    if (!c.is_object() || type == c.end()) {
      context_.Expected("a component {\"type\", \"enabled\", \"fields\"}", c);
      continue;
    }
    auto typeAt = context_.At(std::string_view("type"));
    const TypeInfo* info = type->is_string() ? TypeRegistry::Find(type->get_ref<const std::string&>()) : nullptr;
    // Create<Component> returns null for a type that fails this test, and its result is attached
    // below without another check.
    if (!info || !info->CanCreate<Component>()) {
      context_.Expected(type->is_string() && TypeRegistry::IsAmbiguous(type->get_ref<const std::string&>())
                            ? "a qualified component type (the short name is shared)"
                            : "a registered component type",
                        *type);
      continue;
    }
    Component& component = node.Attach(info->Create<Component>());
    bool enabled = true;
    if (ReadOptional(c, "enabled", enabled, context_) && !enabled) component.SetEnabled(false);
    // The slot i is kept for error paths, because skipped components shift the positions: if slot
    // 0 is rejected, slot 1 becomes e.components[0].
    if (auto fields = c.find("fields"); fields != c.end()) e.components.push_back({&component, &*fields, i});
  }
}

void SceneReader::LinkParents() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.node || e.node->parent()) continue;
    auto parent = e.json->find("parent");
    if (parent == e.json->end() || parent->is_null()) continue;
    auto at = context_.At(i);
    auto pAt = context_.At(std::string_view("parent"));
    const auto id = detail::Int64Of(*parent);
    auto it = id ? byId_.find(*id) : byId_.end();
    Node* p = it == byId_.end() ? nullptr : entries_[it->second].node;
    if (!p) {
      // After either error the node stays a root. If A names B as parent and B names A, MakeNode
      // has already put B under A, so A's link is refused here.
      context_.Expected("the id of a node in this file", *parent);
    } else if (p == e.node || p->IsChildOf(*e.node)) {
      context_.Expected("a parent that is not the node itself or below it", *parent);
    } else {
      e.node->SetParent(p, false);
    }
  }
  // Collected before Activate can move these nodes under parent_, so roots_ holds the file's own
  // top nodes.
  for (const auto& e : entries_)
    if (e.node && !e.node->parent()) roots_.push_back(e.node);
}

void SceneReader::ReadFields(std::size_t index) {
  Entry& e = entries_[index];
  if (e.components.empty()) return;
  auto at = context_.At(index);
  auto cAt = context_.At(std::string_view("components"));
  for (const auto& made : e.components) {
    if (!made.component->IsAlive()) continue;
    auto sAt = context_.At(made.slot);
    auto fAt = context_.At(std::string_view("fields"));
    const TypeInfo* info = TypeRegistry::Of(*made.component);
    // Self turns the Component pointer into one to the registered type, which the field functions
    // cast back from void*. The two addresses can differ when the type has several bases.
    info->ReadFields(info->Self<Component>(*made.component), *made.fields, context_);
  }
}

void SceneReader::Activate() {
  if (activated_) return;
  // Set before any hook can run, so a hook that calls Activate again returns at once.
  activated_ = true;
  // Children first, while their roots are still inactive, so the hooks run once, top down.
  for (const auto& e : entries_)
    if (e.node && e.node->parent() && e.node->IsAlive()) e.node->SetActive(e.active);
  for (const auto& e : entries_) {
    if (!e.node || e.node->parent() || !e.node->IsAlive()) continue;
    // Moved while still inactive, so hooks run by SetActive find the node in its final place. If
    // parent_ has died meanwhile, the node stays at the top of the scene.
    if (parent_ && parent_->IsAlive()) e.node->SetParent(parent_, false);
    e.node->SetActive(e.active);
  }
}

// ----- writing -----

Json SceneWriter::Write(std::span<Node* const> roots, bool keepOutside) {
  ids_.clear();
  outside_.clear();
  std::vector<Node*> order;
  // Roots and children are pushed in reverse so that they pop in order, each parent before its
  // children. For A with children B and C, and D under B, the order is A, B, D, C with ids 1 to 4.
  // A dead node is left out with everything below it.
  std::vector<Node*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    if (!n->IsAlive()) continue;
    order.push_back(n);
    ids_.emplace(n, static_cast<std::int64_t>(order.size()));
    for (std::size_t i = n->childCount(); i-- > 0;) stack.push_back(n->GetChild(i));
  }
  // Runs for the whole list before any field is written, so a hook may still change other
  // components. Nodes that a hook creates are not in order and are not written.
  RunBeforeSerialize(order);
  WriteContext context;
  context.refFor = [&](const Object& object) -> Json {
    const auto* component = dynamic_cast<const Component*>(&object);
    const Node* node = component ? &component->node() : dynamic_cast<const Node*>(&object);
    if (!node) return nullptr;
    std::int64_t id = 0;
    if (auto it = ids_.find(node); it != ids_.end()) {
      id = it->second;
    } else if (keepOutside) {
      auto found = std::find(outside_.begin(), outside_.end(), node);
      if (found == outside_.end()) found = outside_.insert(outside_.end(), const_cast<Node*>(node));
      // Outside nodes count down from -1 by their place in outside_: index 0 gives -1, index 1
      // gives -2. They cannot clash with the ids in ids_, which start at 1.
      id = -1 - (found - outside_.begin());
    } else {
      return nullptr;
    }
    Json ref{{"ref", id}};
    if (component) {
      const TypeInfo* info = TypeRegistry::Of(*component);
      if (!info) return nullptr;
      ref["component"] = info->name();
    }
    return ref;
  };

  Json nodes = Json::array();
  for (Node* n : order) {
    Json node{{"id", ids_[n]}, {"name", n->name()}, {"active", n->activeSelf()}};
    const std::string layer = LayerMask::LayerToName(n->layer());
    // A layer without a name is written as its number; MakeNode accepts both forms.
    node["layer"] = layer.empty() ? Json(n->layer()) : Json(layer);
    // A top node whose parent is not being written gets no "parent" key and so reads back as a
    // root.
    if (n->parent() && ids_.contains(n->parent())) node["parent"] = ids_[n->parent()];
    node["position"] = FieldCodec<Vector3>::Write(n->localPosition(), context);
    node["rotation"] = FieldCodec<Quaternion>::Write(n->localRotation(), context);
    node["scale"] = FieldCodec<Vector3>::Write(n->localScale(), context);
    Json components = Json::array();
    for (const auto& c : n->components()) {
      const TypeInfo* info = c->IsAlive() ? TypeRegistry::Of(*c) : nullptr;
      if (!info) continue;  // not registered: a file could not make it again
      components.push_back({{"type", info->name()},
                            {"enabled", c->enabled()},
                            {"fields", info->WriteFields(info->Self<Component>(*c), context)}});
    }
    node["components"] = std::move(components);
    nodes.push_back(std::move(node));
  }
  return Json{{"nodes", std::move(nodes)}};
}

}  // namespace engine
