// Feeds one input to the graph loader (every macro path reads the same text, so nesting is
// exercised) and to GraphBlackboard::FromJson, and checks the store's round trip: the text
// a restored store writes restores to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/graph/GraphLoader.h"
#include "engine/graph/NodeTypes.h"

namespace {

using engine::graph::GraphBlackboard;
using engine::graph::StringList;

GraphBlackboard Shape() {
  GraphBlackboard store;
  store.SetValue("flag", false);
  store.SetValue("count", 0);
  store.SetValue("CarSpeed", 0.0f);
  store.SetValue<std::string>("currentEnvironment", "");
  store.SetValue("v2", engine::Vector2(0.0f));
  store.SetValue("v3", engine::Vector3(0.0f));
  store.SetValue("v4", engine::Vector4(0.0f));
  store.SetValue<StringList>("keys", {});
  return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    engine::Log::SetStderrEnabled(false);
    engine::graph::NodeTypes::RegisterGraphTypes();
    return true;
  }();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);

  engine::graph::GraphLoader loader([&text](const std::string&) { return std::optional<std::string>(text); });
  if (auto graph = loader.LoadText(text, "fuzz.json")) {
    GraphBlackboard store;
    graph->SetBlackboard(&store);
    graph->Begin();
    graph->SendEvent("Ping");
    graph->End();
  }

  GraphBlackboard restored = Shape();
  restored.FromJson(text);
  const std::string once = restored.ToJson();
  GraphBlackboard again = Shape();
  if (!again.FromJson(once) || again.ToJson() != once) std::abort();
  return 0;
}
