// Feeds arbitrary bytes to the scene reader as a scene file; whatever loads is written back,
// read again and written again, and both writes must be the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/BoundEvent.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Reflection.h"
#include "engine/data/SceneFile.h"

namespace {

enum class Mode { Off, On };

// Holds a list of its own type, so an input can nest parts inside parts and drive the reader and
// writer through recursive values.
struct Part {
  std::string label;
  engine::Vector3 offset{0};
  std::vector<Part> parts;
};

// Carries fields of many kinds (numbers, an enum, a nested struct, a list, references to a node
// and to another Widget, a bound event), so one component type takes an input through each kind's
// reading and writing.
class Widget : public engine::Component {
 public:
  void Ping(int n) { count += n; }
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::uint8_t small = 0;
  Mode mode = Mode::Off;
  engine::Color colour{1};
  engine::Quaternion turn = engine::QuaternionIdentity();
  Part part;
  std::vector<std::string> names;
  engine::Ref<engine::Node> target;
  engine::Ref<Widget> other;
  engine::BoundEvent<int> onPing;
};

// Must run before the first Load, and runs once, from the static initializer in the entry point.
void Register() {
  engine::RegisterEngineTypes();
  engine::RegisterEnum<Mode>("Fuzz.Mode", {{"Off", Mode::Off}, {"On", Mode::On}});
  engine::Reflect<Part>("Fuzz.Part").Field("label", &Part::label).Field("offset", &Part::offset).Field("parts", &Part::parts);
  engine::Reflect<Widget>("Fuzz.Widget")
      .Field("flag", &Widget::flag)
      .Field("count", &Widget::count)
      .Field("speed", &Widget::speed)
      .Field("small", &Widget::small)
      .Field("mode", &Widget::mode)
      .Field("colour", &Widget::colour)
      .Field("turn", &Widget::turn)
      .Field("part", &Widget::part)
      .Field("names", &Widget::names)
      .Field("target", &Widget::target)
      .Field("other", &Widget::other)
      .Field("onPing", &Widget::onPing)
      .Method("Ping", &Widget::Ping);
}

// Reads `parsed` when it is given and ignores `text`; otherwise parses `text`. Returns a null Json
// when the reader refuses the input.
engine::Json Load(engine::World& world, const engine::Json* parsed, std::string_view text) {
  engine::Scene& scene = world.CreateScene("Fuzz");
  engine::SceneReader reader(scene, "fuzz.json");
  const bool ok = parsed ? reader.Use(*parsed) : reader.Parse(text);
  engine::Json written;
  if (ok) {
    reader.Step(SIZE_MAX);
    reader.Activate();
    // Written while the scene still stands, since the removal below destroys the nodes the writer
    // walks.
    written = engine::SceneWriter().Write(scene.GetRootGameObjects());
  }
  // Done after a refused read too: the world is shared by all inputs, and the next Load creates a
  // scene of the same name.
  world.RemoveScene(scene);
  world.Frame();  // releases the destroyed nodes
  return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::World* world = [] {
    engine::Log::SetStderrEnabled(false);
    Register();
    return new engine::World();
  }();
  const engine::Json first = Load(*world, nullptr, std::string_view(reinterpret_cast<const char*>(data), size));
  // A refused input is a normal outcome, not a failure.
  if (first.is_null()) return 0;
  const engine::Json second = Load(*world, &first, {});
  // The first write may differ from the input's own text; only the two writes are compared.
  if (first.dump() != second.dump()) std::abort();
  return 0;
}
