/*
 * Turns the text of a graph file into a Graph: nodes first, then connections, which look nodes up
 * by ID, then the declared variables. A fault in one entry is logged and that part left out, so a
 * damaged file can still give a graph; null comes back when the text cannot be read or parsed, or
 * is no JSON object. LoadText calls itself for macros, with loading_ holding the paths in
 * progress.
 */
#include "engine/graph/GraphLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/ReadContext.h"
#include "engine/graph/MacroNode.h"
#include "engine/graph/NodeTypes.h"

namespace engine::graph {
namespace {

// Members of a JSON object read without throwing: a missing key or another JSON type gives nothing.
std::string StringAt(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
std::optional<int> IdAt(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  // The range is tested in the number's own 64-bit form before narrowing; otherwise 4294967297
  // would turn into ID 1.
  if (it->is_number_unsigned() ? it->get<std::uint64_t>() > INT32_MAX
                               : it->get<std::int64_t>() < INT32_MIN || it->get<std::int64_t>() > INT32_MAX)
    return std::nullopt;
  return it->get<int>();
}

// What the helpers share while one file loads. Each nested file gets its own, so errors carry the
// right path and silenced IDs do not mix between graphs. It refers to the path and graph of its
// LoadText call and must not outlive them.
struct FileLoad {
  const std::string& path;
  Graph& graph;
  std::set<int> silenced;  // nodes whose fault was reported: their connections go without a word

  void Error(std::string_view what) const { Log::Error(fmt::format("[Graph] {}: {}", path, what)); }
  void NodeError(int id, std::string_view what) const { Error(fmt::format("node {}: {}", id, what)); }
};

const char* KindName(const Port& port) {
  switch (port.Kind()) {
    case PortKind::FlowIn: return "flow input";
    case PortKind::FlowOut: return "flow output";
    case PortKind::ValueIn: return "value input";
    case PortKind::ValueOut: return "value output";
  }
  return "port";
}

// Needs a node that is already in the graph, since its ports are built when the graph takes it.
void ReadInputs(FileLoad& load, GraphNode& node, const Json& inputs, ReadContext& ctx) {
  const auto scope = ctx.At("inputs");
  if (!inputs.is_object()) {
    ctx.Expected("an object of input values by port id", inputs);
    return;
  }
  for (const auto& [id, value] : inputs.items()) {
    const auto inputScope = ctx.At(id);
    if (ValueInPortBase* port = node.GetValueIn(id)) {
      port->ReadValue(value, ctx);
    } else {
      load.NodeError(node.ID(), fmt::format("has no value input '{}'", id));
    }
  }
}

// Checks nodes, then ports, then kinds, then value types; a failure logs one line and makes no
// connection. The casts to port classes come only after Kind has been tested.
void Connect(FileLoad& load, const Json& connection) {
  const auto fromId = IdAt(connection, "from");
  const auto toId = IdAt(connection, "to");
  const auto outId = StringAt(connection, "out");
  const auto inId = StringAt(connection, "in");
  const auto show = [](const std::optional<int>& id) { return id ? std::to_string(*id) : std::string("?"); };
  // Opens the errors below; with "to" missing it reads, for example, connection 3.'Out' -> ?.'In'.
  const std::string named = fmt::format("connection {}.'{}' -> {}.'{}'", show(fromId), outId, show(toId), inId);
  // Comes before the lookup because a macro left empty is silenced yet still in the graph; its
  // connections are not tried.
  if ((fromId && load.silenced.contains(*fromId)) || (toId && load.silenced.contains(*toId))) return;
  GraphNode* from = fromId ? load.graph.FindNode(*fromId) : nullptr;
  GraphNode* to = toId ? load.graph.FindNode(*toId) : nullptr;
  if (!from || !to) {
    load.Error(fmt::format("{}: there is no node {}", named, from ? show(toId) : show(fromId)));
    return;
  }
  Port* out = from->GetOutputPort(outId);
  Port* in = to->GetInputPort(inId);
  if (!out || !in) {
    load.Error(fmt::format("{}: node {} has no {} '{}'", named, out ? to->ID() : from->ID(),
                           out ? "input" : "output", out ? inId : outId));
    return;
  }
  if (out->Kind() == PortKind::FlowOut && in->Kind() == PortKind::FlowIn) {
    if (!Graph::Connect(static_cast<FlowOutPort&>(*out), static_cast<FlowInPort&>(*in)))
      load.Error(fmt::format("{}: listed twice", named));
    return;
  }
  if (out->Kind() == PortKind::ValueOut && in->Kind() == PortKind::ValueIn) {
    auto& source = static_cast<ValueOutPortBase&>(*out);
    auto& target = static_cast<ValueInPortBase&>(*in);
    // Types are compared first, so that a refusal by Connect can be reported as an input that
    // already has a source.
    if (source.ValueType() != target.ValueType()) {
      load.Error(fmt::format("{}: the output gives {}, the input takes {}", named, ValueTypeName(source.ValueType()),
                             ValueTypeName(target.ValueType())));
    } else if (!Graph::Connect(source, target)) {
      load.Error(fmt::format("{}: the input already has a source", named));
    }
    return;
  }
  load.Error(fmt::format("{}: a {} cannot feed a {}", named, KindName(*out), KindName(*in)));
}

}  // namespace

GraphLoader::GraphLoader(ReadText read) : read_(std::move(read)) {}

// Binary mode keeps the file's bytes unchanged, and the reader owns its copy of the root path.
GraphLoader::GraphLoader(std::filesystem::path contentRoot)
    : read_([root = std::move(contentRoot)](const std::string& path) -> std::optional<std::string> {
        std::ifstream in(root / path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return std::move(text).str();
      }) {}

std::unique_ptr<Graph> GraphLoader::Load(const std::string& path) {
  auto text = read_(path);
  if (!text) {
    Log::Error(fmt::format("[Graph] {}: the graph file cannot be read", path));
    return nullptr;
  }
  return LoadText(*text, path);
}

// The path is not opened here: it labels errors, marks the file as loading and names a graph whose
// text has no name, so "rides/loop.json" gives "loop".
std::unique_ptr<Graph> GraphLoader::LoadText(std::string_view text, const std::string& path) {
  ReadContext ctx(path);
  Json doc;
  if (!ctx.Parse(text, doc)) return nullptr;
  if (!doc.is_object()) {
    Log::Error(fmt::format("[Graph] {}: not a graph file (no JSON object)", path));
    return nullptr;
  }
  std::string name = StringAt(doc, "name");
  auto graph = std::make_unique<Graph>(name.empty() ? std::filesystem::path(path).stem().string() : name);
  loading_.push_back(path);
  // Takes the path off again when the function returns, so loading_ holds just the current chain
  // of nested files and two macros side by side may use the same file.
  struct Unwind {
    std::vector<std::string>& loading;
    ~Unwind() { loading.pop_back(); }
  } unwind{loading_};
  FileLoad load{path, *graph, {}};
  const Json empty = Json::array();
  const Json& nodes = doc.contains("nodes") ? doc["nodes"] : empty;
  if (!nodes.is_array()) load.Error("\"nodes\" is not a list");
  for (std::size_t i = 0; nodes.is_array() && i < nodes.size(); ++i) {
    const Json& entry = nodes[i];
    const auto id = entry.is_object() ? IdAt(entry, "id") : std::nullopt;
    if (!id) {
      load.Error(fmt::format("the node at position {} has no id (a 32-bit integer); it is left out", i));
      continue;
    }
    if (graph->FindNode(*id)) {
      load.NodeError(*id, "the id is used twice; the second node is left out");
      continue;
    }
    const std::string type = StringAt(entry, "type");
    std::unique_ptr<GraphNode> node = NodeTypes::Create(type);
    if (!node) {
      load.NodeError(*id, fmt::format("unknown node type '{}'; the node is left out", type));
      load.silenced.insert(*id);
      continue;
    }
    // Errors in the node's data name the node as well as its place in the file.
    ReadContext nodeCtx(fmt::format("{}: node {}", path, *id));
    const auto nodesScope = nodeCtx.At("nodes");
    const auto nodeScope = nodeCtx.At(i);
    if (entry.contains("fields")) {
      const auto fieldsScope = nodeCtx.At("fields");
      NodeTypes::ReadFields(*node, entry["fields"], nodeCtx);
    }
    if (auto* macro = dynamic_cast<MacroNode*>(node.get()); macro && !macro->macro.empty()) {
      // Stops endless recursion: while a.json loads b.json, loading_ holds both, so a macro in
      // b.json that names a.json is found here.
      if (std::find(loading_.begin(), loading_.end(), macro->macro) != loading_.end()) {
        load.NodeError(*id, fmt::format("macro '{}' nests itself; it is left empty", macro->macro));
      } else if (const auto macroText = read_(macro->macro)) {
        macro->SetNestedGraph(LoadText(*macroText, macro->macro));
      } else {
        load.NodeError(*id, fmt::format("macro '{}': the graph file cannot be read; it is left empty", macro->macro));
      }
      // Covers a macro left empty for whatever reason. The node is still added below, so its ID
      // stays taken.
      if (!macro->NestedGraph()) load.silenced.insert(*id);
    }
    GraphNode* added = graph->AddNode(std::move(node), *id);
    if (entry.contains("inputs")) ReadInputs(load, *added, entry["inputs"], nodeCtx);
  }
  if (doc.contains("connections")) {
    if (doc["connections"].is_array()) {
      for (const auto& connection : doc["connections"]) {
        if (connection.is_object()) {
          Connect(load, connection);
        } else {
          load.Error("a connection is not an object");
        }
      }
    } else {
      load.Error("\"connections\" is not a list");
    }
  }
  if (doc.contains("variables")) {
    const auto scope = ctx.At("variables");
    // The result is not used: a variable that does not fit is reported, and the graph is returned
    // with those that do.
    FieldCodec<GraphBlackboard>::Read(doc["variables"], graph->Variables(), ctx);
  }
  return graph;
}

}  // namespace engine::graph
