#pragma once
// Scene files: reading a file's nodes into a scene, in steps, and writing nodes back.
//
//   {"nodes": [{"id": 1, "name": "Car", "active": true, "layer": "Default", "parent": null,
//               "position": [0, 0, 0], "rotation": [0, 0, 0, 1] or {"euler": [0, 90, 0]},
//               "scale": [1, 1, 1],
//               "components": [{"type": "Roadmoor.Lamp", "enabled": true, "fields": {...}}]}]}
//
// Every key but "nodes" and a node's "id" may be left out (docs/content-format.md). A node's
// "parent" is the id of another node of the file, before or after it.
//
// SceneReader builds in three passes so that references between the file's nodes resolve
// whatever their order: it makes every node and its components (inactive, no hooks run),
// then links parents, then reads the components' fields. Activate() then sets the active
// flags, which runs Awake and OnEnable. Bad input gives one error line naming the file, the
// JSON path and what was expected; only that value, component or node is skipped.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/ReadContext.h"

namespace engine {

class Component;
class Node;
class Scene;

class SceneReader {
 public:
  // Nodes are made in `scene`; at Activate the file's root nodes become children of
  // `parent` when one is given (copying a template).
  SceneReader(Scene& scene, std::string file, Node* parent = nullptr);
  ~SceneReader();
  SceneReader(const SceneReader&) = delete;
  SceneReader& operator=(const SceneReader&) = delete;

  // Takes the file's text; false after one error line when it is not valid JSON of a scene
  // file (then nothing is built).
  bool Parse(std::string_view text);
  // Takes an already parsed file, which must outlive the reader.
  bool Use(const Json& file);
  // Does up to `budget` units of work (one per node in each pass); true once all is built.
  bool Step(std::size_t budget);
  // Share of the building done, 0 to 1.
  [[nodiscard]] float progress() const;
  // Sets the active flags (and the parent), running the creation hooks. Once.
  void Activate();

  [[nodiscard]] const std::vector<Node*>& roots() const { return roots_; }
  [[nodiscard]] std::size_t nodeCount() const { return entries_.size(); }
  [[nodiscard]] ReadContext& context() { return context_; }

  // Ids that are not the file's own (negative ones, from SceneWriter's outside references).
  std::function<Node*(std::int64_t id)> outside;

 private:
  struct Entry {
    const Json* json;
    Node* node = nullptr;
    bool active = true;
    struct Made {
      Component* component;
      const Json* fields;
      std::size_t slot;  // its index in the file, for error paths
    };
    std::vector<Made> components;
  };
  void MakeNode(std::size_t index);
  void LinkParents();
  void ReadFields(std::size_t index);
  bool Start();

  Scene& scene_;
  Node* parent_;
  ReadContext context_;
  Json owned_;
  const Json* file_ = nullptr;
  std::vector<Entry> entries_;
  std::unordered_map<std::int64_t, std::size_t> byId_;
  std::vector<Node*> roots_;
  std::size_t done_ = 0;  // units of work finished
  bool activated_ = false;
};

class SceneWriter {
 public:
  // The nodes (with their subtrees) as a scene file. Every component that is an
  // ISerializationCallbackReceiver is told first. Ids are given in depth-first order
  // from 1. A reference to an object outside these nodes is written as null, or, with
  // `keepOutside`, as a negative id whose object outsideObjects() lists.
  [[nodiscard]] Json Write(std::span<Node* const> roots, bool keepOutside = false);
  [[nodiscard]] const std::vector<Node*>& outsideObjects() const { return outside_; }

 private:
  std::unordered_map<const Node*, std::int64_t> ids_;
  std::vector<Node*> outside_;
};

}  // namespace engine
