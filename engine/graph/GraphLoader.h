#pragma once
// GraphLoader: reads graph files (JSON, under the content root) into graphs.
//   {"name": "Ride1",
//    "nodes": [{"id": 1, "type": "engine.graph.StartNode"},
//              {"id": 2, "type": "engine.graph.SetFloatVariable",
//               "fields": {"variableName": "CarSpeed"},   serialized fields, set before ports are built
//               "inputs": {"Value": 12.5}}],              values set on value inputs, by port id
//    "connections": [{"from": 1, "out": "Out", "to": 2, "in": "In"}],
//    "variables": [{"name": "CarSpeed", "type": "float", "value": 0}]}
// A MacroNode's field "macro" names the file of its nested graph.
// Each fault is one error line naming the file and the node, and only that part is left out:
// an unknown type or a reused id drops the node (and, silently, its connections); a bad field
// or input value keeps the node with its default there; a connection to a missing node or
// port, between a flow and a value port, or between values of different types is dropped; a
// macro that nests itself gets no nested graph. A file that is not a graph gives no graph.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/Graph.h"

namespace engine::graph {

class GraphLoader {
 public:
  // The text of the file at a content path, or nothing when it cannot be read.
  using ReadText = std::function<std::optional<std::string>(const std::string& path)>;

  explicit GraphLoader(ReadText read);
  // Files under this folder.
  explicit GraphLoader(std::filesystem::path contentRoot);


  [[nodiscard]] std::unique_ptr<Graph> Load(const std::string& path);
  // The text of a graph file; `path` names it in errors and anchors its macros' nesting.
  [[nodiscard]] std::unique_ptr<Graph> LoadText(std::string_view text, const std::string& path);

 private:
  ReadText read_;
  std::vector<std::string> loading_;  // files being loaded, outermost first
};

}  // namespace engine::graph
