/*
 * Checks that types registered by name can be looked up, created, filled from JSON and written
 * back. The fixture registers a few test types, puts a Holder on one node and a Lamp on another,
 * and gives the reader and writer the same two ids: 1 for the holder's node, 2 for the lamp's. A
 * test usually passes a JSON object of fields to Holder's type info, then checks the members, the
 * context's error count and the messages in the world's log. The event tests go one step further
 * and invoke what was read, so that data from JSON ends up in calls on Lamp.
 */
#include "engine/data/Reflection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/data/BoundEvent.h"
#include "engine/data/RegisterFlags.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

using engine::Json;
using engine::ReadContext;
using engine::TypeRegistry;
using engine::WriteContext;

enum class Tint { Warm, Cold };
// Red, Green and Blue are single bits. Yellow is 1 | 2 = 3, a second name for a combination, which
// lets the flags test see whether a combined name is preferred over its parts when writing.
enum class Paint : unsigned { None = 0, Red = 1, Green = 2, Blue = 4, Yellow = Red | Green };

// A value type the engine knows nothing of, taught through a codec of its own.
struct Fraction {
  int num = 0, den = 1;
};

struct Plain {
  int count = 0;
  std::string label;
  std::vector<engine::Vector3> points;
  std::vector<Plain> children;  // recursive, so data can nest as deep as it likes
};

// The target of the bound events. Each method leaves a trace to check: SetIntensity in the field,
// Label in the log with the text first (3 and "x" give "x3"), and Throw as an exception that
// Invoke is expected to report in the world's log and not let through.
class Lamp : public engine::Component {
 public:
  void SetIntensity(float v) { intensity = v; }
  void Label(int n, const std::string& s) { log.push_back(s + std::to_string(n)); }
  void Throw() { throw std::runtime_error("bulb"); }
  float intensity = 0;
  std::vector<std::string> log;
};

class Holder : public engine::Component {
 public:
  // Supplies Holder's fields to Reflect<Holder>, which is why RegisterTestTypes lists none for it.
  // The third argument of Field is the default that Create applies: a Holder built directly has
  // _count 0 and speed 0, one built by Create has 7 and 2.5.
  static void Describe(engine::TypeBuilder<Holder>& t) {
    t.Field("flag", &Holder::flag)
        .Field("_count", &Holder::_count, 7)
        .Field("small", &Holder::small)
        .Field("speed", &Holder::speed, 2.5f)
        .Field("name", &Holder::name)
        .Field("tint", &Holder::tint)
        .Field("offset", &Holder::offset)
        .Field("cell", &Holder::cell)
        .Field("colour", &Holder::colour)
        .Field("turn", &Holder::turn)
        .Field("ratio", &Holder::ratio)
        .Field("plain", &Holder::plain)
        .Field("list", &Holder::list)
        .Field("target", &Holder::target)
        .Field("lamp", &Holder::lamp)
        .Field("onUse", &Holder::onUse)
        .Field("bytes", &Holder::bytes);
  }
  bool flag = false;
  int _count = 0;
  // One byte wide so that the range check can be tried at its edge: 255 is read, 256 is refused.
  std::uint8_t small = 0;
  float speed = 0;
  std::string name;
  Tint tint = Tint::Warm;
  engine::Vector3 offset{0};
  engine::Vector2Int cell{0};
  engine::Color colour{1};
  engine::Quaternion turn = engine::QuaternionIdentity();
  Fraction ratio;
  Plain plain;
  std::vector<Plain> list;
  engine::Ref<engine::Node> target;
  engine::Ref<Lamp> lamp;
  engine::BoundEvent<float> onUse;
  std::vector<std::byte> bytes;
};

// Registered with Holder as its base, so a single read can set its own field and inherited ones,
// and Create has to apply Holder's defaults as well.
class SpecialHolder : public Holder {
 public:
  int extra = 0;
};

}  // namespace

// Stands outside the unnamed namespace because a template may only be specialised in a namespace
// that encloses it.
template <>
struct engine::FieldCodec<Fraction> {
  // The type test must come first, since get_ref needs a value that holds a string. Both numbers
  // have to be converted: "3/4" gives 2 and passes, while "3" gives 1 and ends in the error, whose
  // text the caller's context completes with file and path.
  static bool Read(const Json& json, Fraction& value, ReadContext& context) {
    if (!json.is_string() || std::sscanf(json.get_ref<const std::string&>().c_str(), "%d/%d", &value.num, &value.den) != 2)
      return context.Expected("a fraction \"n/d\"", json);
    return true;
  }
  // Produces the form that Read accepts, without reducing it, so 3 and 4 become "3/4" and the
  // round trip compares equal.
  static Json Write(const Fraction& v, WriteContext&) { return std::to_string(v.num) + "/" + std::to_string(v.den); }
};

namespace {

void RegisterTestTypes() {
  engine::RegisterEnum<Tint>("Test.Tint", {{"Warm", Tint::Warm}, {"Cold", Tint::Cold}});
  // Yellow is listed after Red and Green, yet the flags test expects the value 3 to be written as
  // "Yellow". The order of this list must therefore not decide between a combined name and its
  // parts.
  engine::RegisterFlags<Paint>("Test.Paint", {{"None", Paint::None},
                                              {"Red", Paint::Red},
                                              {"Green", Paint::Green},
                                              {"Blue", Paint::Blue},
                                              {"Yellow", Paint::Yellow}});
  engine::Reflect<Plain>("Test.Data.Plain")
      .Field("count", &Plain::count)
      .Field("label", &Plain::label)
      .Field("points", &Plain::points)
      .Field("children", &Plain::children);
  engine::Reflect<Lamp>("Test.Lamp")
      .Field("intensity", &Lamp::intensity)
      .Method("SetIntensity", &Lamp::SetIntensity)
      .Method("Label", &Lamp::Label)
      .Method("Throw", &Lamp::Throw);
  engine::Reflect<Holder>("Test.Holder");
  engine::Reflect<SpecialHolder>("Test.SpecialHolder").Base<Holder>().Field("extra", &SpecialHolder::extra);
}

class ReflectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because info() and the reads that name a component type depend on the registry
    // being filled.
    RegisterTestTypes();
    holderNode = &world.CreateNode("holder");
    lampNode = &world.CreateNode("lamp");
    lampNode->AddComponent<Lamp>();
    holder = &holderNode->AddComponent<Holder>();
    // Any id but 1 and 2 gives null, which the reader reports as a missing node; the case with id
    // 9 relies on this.
    context.nodeById = [this](std::int64_t id) -> engine::Node* {
      return id == 1 ? holderNode : id == 2 ? lampNode : nullptr;
    };
    // The reverse of nodeById. A node and its component share one id, so the component's reference
    // also carries its type name; without it the round trip could not tell them apart. Any object
    // other than the lamp's node and its Lamp is written as id 1.
    writer.refFor = [this](const engine::Object& o) -> Json {
      if (&o == lampNode) return {{"ref", 2}};
      if (&o == lampNode->GetComponent<Lamp>()) return {{"ref", 2}, {"component", "Test.Lamp"}};
      return {{"ref", 1}};
    };
  }
  // Dereferences the lookup without a check, so it may be called only once Test.Holder is
  // registered.
  const engine::TypeInfo& info() { return *TypeRegistry::Find("Test.Holder"); }
  // Uses the fixture's context, so errors of several calls within a test add up in the same count.
  void Read(const Json& fields) { info().ReadFields(holder, fields, context); }

  engine::testing::HeadlessWorld world;
  engine::Node* holderNode = nullptr;
  engine::Node* lampNode = nullptr;
  Holder* holder = nullptr;
  ReadContext context{"Scenes/Test.json"};
  WriteContext writer;
};

TEST_F(ReflectionTest, NamesResolveQualifiedOrByUniqueShortName) {
  EXPECT_EQ(TypeRegistry::Find("Test.Data.Plain"), TypeRegistry::Find(typeid(Plain)));
  EXPECT_EQ(TypeRegistry::Find("Plain"), TypeRegistry::Find(typeid(Plain)));
  EXPECT_EQ(TypeRegistry::Find("Test.Plain"), nullptr);  // a wrong qualification is not a short name
  // From here on two registered names end in "Plain". The short name then finds nothing and counts
  // as ambiguous, while the full names still resolve.
  struct OtherPlain {};
  engine::Reflect<OtherPlain>("Test.Other.Plain");
  EXPECT_EQ(TypeRegistry::Find("Plain"), nullptr);
  EXPECT_TRUE(TypeRegistry::IsAmbiguous("Plain"));
  EXPECT_NE(TypeRegistry::Find("Test.Data.Plain"), nullptr);
  EXPECT_EQ(TypeRegistry::Of(*holder), &info());
  // The name already belongs to Holder, and taking it for another type throws instead of replacing
  // the entry.
  EXPECT_THROW(engine::Reflect<Lamp>("Test.Holder"), std::logic_error);
}

TEST_F(ReflectionTest, CreateAppliesDefaultsAndKnowsItsBases) {
  auto created = info().Create<engine::Component>();
  ASSERT_NE(created, nullptr);
  auto* h = dynamic_cast<Holder*>(created.get());
  EXPECT_EQ(h->_count, 7);
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  // Asking for a base the type doesn't have gives null, not a wrongly cast object.
  EXPECT_EQ(info().Create<engine::Asset>(), nullptr);

  const auto& special = *TypeRegistry::Find("SpecialHolder");
  auto s = special.Create<Holder>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->_count, 7);  // the base's defaults too
  EXPECT_TRUE(special.IsA(info()));
  EXPECT_FALSE(info().IsA(special));
  // The object is held as a Holder, so Self is used to get the pointer that the derived type's
  // ReadFields takes. The JSON names one field of each class to show that both are found.
  special.ReadFields(special.Self<Holder>(*s), Json{{"extra", 3}, {"name", "base field"}}, context);
  EXPECT_EQ(static_cast<SpecialHolder&>(*s).extra, 3);
  EXPECT_EQ(s->name, "base field");
  EXPECT_EQ(context.errorCount(), 0);
}

TEST_F(ReflectionTest, EveryFieldKindReadsAndWritesBack) {
  // This object is compared with the written result below, so it has to be in exactly the form the
  // writer gives: every field present, empty arrays spelled out, hex in lower case. The long
  // decimals are the float values nearest 0.6 and 0.8; a plain 0.6 would come back as
  // 0.6000000238418579 and not match.
  const Json fields = {
      {"flag", true},
      {"_count", -3},
      {"small", 255},
      {"speed", 0.25},
      {"name", "Caf\u00e9"},
      {"tint", "Cold"},
      {"offset", {1.5, 2, -3}},
      {"cell", {4, -5}},
      {"colour", {0.5, 0.25, 0, 1}},
      {"turn", {0, 0.6000000238418579, 0, 0.800000011920929}},
      {"ratio", "3/4"},
      {"plain", {{"count", 2}, {"label", "a"}, {"points", {{1, 2, 3}}}, {"children", Json::array()}}},
      {"list", {{{"count", 1}, {"label", "x"}, {"points", Json::array()}, {"children", Json::array()}}}},
      {"target", {{"ref", 2}}},
      {"lamp", {{"ref", 2}, {"component", "Test.Lamp"}}},
      {"onUse", {{{"target", {{"ref", 2}, {"component", "Test.Lamp"}}}, {"method", "SetIntensity"}, {"args", {0.5}}}}},
      {"bytes", "00ff7a"},
  };
  Read(fields);
  EXPECT_EQ(context.errorCount(), 0);
  EXPECT_EQ(holder->tint, Tint::Cold);
  // The same id 2 gives the node for this field and the Lamp on that node for the next one.
  EXPECT_EQ(holder->target.Get(), lampNode);
  EXPECT_EQ(holder->lamp.Get(), lampNode->GetComponent<Lamp>());
  EXPECT_EQ(holder->ratio.den, 4);
  EXPECT_EQ(holder->bytes, (std::vector<std::byte>{std::byte{0x00}, std::byte{0xff}, std::byte{0x7a}}));
  EXPECT_EQ(info().WriteFields(holder, writer), fields);
}

TEST_F(ReflectionTest, FlagsReadAsNamesJoinedByBarsAndWriteBackSo) {
  using Codec = engine::FieldCodec<Paint>;
  struct Case {
    const char* text;
    unsigned value;  // 99: refused with one error, the value kept
  };
  // Spaces around a name don't matter: " Yellow |  Blue " is 3 | 4 = 7. An empty name, from empty
  // text or from a bar at either end, refuses the whole value just as an unknown name does.
  const Case cases[] = {{"Red", 1},        {"Red | Blue", 5}, {"Blue|Red", 5}, {" Yellow |  Blue ", 7},
                        {"Red | Nope", 99}, {"Red |", 99},     {"", 99},       {"| Red", 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ReadContext ctx("Scenes/Test.json");
    // Green is 2, a result none of the good cases has, so finding 2 afterwards proves the value
    // was left alone. "Red | Nope" matters most here: Red is a valid name, but it must not be
    // stored when the next one fails.
    Paint paint = Paint::Green;
    const bool read = Codec::Read(Json(c.text), paint, ctx);
    EXPECT_EQ(read, c.value != 99);
    EXPECT_EQ(ctx.errorCount(), c.value != 99 ? 0 : 1);
    EXPECT_EQ(static_cast<unsigned>(paint), c.value != 99 ? c.value : 2U);
  }
  // 5 has no name of its own and is split into 1 and 4. Yellow has one and stays whole, and zero,
  // with no bits to list, is written by its own name.
  EXPECT_EQ(Codec::Write(static_cast<Paint>(5), writer), Json("Red | Blue"));
  EXPECT_EQ(Codec::Write(Paint::Yellow, writer), Json("Yellow"));
  EXPECT_EQ(Codec::Write(Paint::None, writer), Json("None"));
}

TEST_F(ReflectionTest, AlternativeFormsRead) {
  // A colour given by letters may leave out "a", which then is 1, and 4.0 is accepted for an int
  // because it has no fraction. Null reads as an empty reference without an error.
  Read({{"colour", {{"r", 1}, {"g", 0.5}, {"b", 0}}},
        {"turn", {{"euler", {0, 90, 0}}}},
        {"_count", 4.0},
        {"lamp", {{"ref", 2}}},  // without "component": the first of the field's type
        {"target", nullptr},
        {"bytes", "7A"}});
  EXPECT_EQ(context.errorCount(), 0);
  EXPECT_EQ(holder->bytes, std::vector<std::byte>{std::byte{0x7a}});
  EXPECT_EQ(holder->colour, engine::Color(1, 0.5f, 0, 1));
  // The angle goes through a quaternion and back in floats, so it is compared with a tolerance.
  EXPECT_NEAR(engine::EulerAngles(holder->turn).y, 90.0f, 1e-3f);
  EXPECT_EQ(holder->_count, 4);
  EXPECT_EQ(holder->lamp.Get(), lampNode->GetComponent<Lamp>());
  EXPECT_FALSE(holder->target);
}

// Each bad value gives exactly one error naming the file, the JSON path and what was
// expected; the field keeps its value and the fields after it still read.
TEST_F(ReflectionTest, BadValuesAreReportedOnceAndSkipped) {
  // The message needs to be only a part of the logged text, so most cases leave out the file name
  // in front and the value after "got".
  struct Case {
    const char* what;
    Json fields;
    const char* message;
  };
  // Wraps a small object 80 times in a "children" array, well past the limit of 64. Although there
  // are many levels, only one error may come out of it.
  Json deep = Json{{"count", 1}};
  for (int i = 0; i < 80; ++i) deep = Json{{"children", Json::array({deep})}};
  // The numbers are picked for the types: 1e20 doesn't fit an int, 256 is one more than a byte
  // holds, and 1e300 is a finite double but too large for a float. "0x" and "-1" have an even
  // length, so they pass a test for two digits per byte and must be refused by looking at each
  // character.
  const Case cases[] = {
      {"wrong type", {{"speed", "fast"}}, "Scenes/Test.json: /speed: expected a finite number in range, got \"fast\""},
      {"int out of range", {{"_count", 1e20}}, "/_count: expected an integer in range"},
      {"fraction for int", {{"_count", 2.5}}, "/_count: expected an integer in range"},
      {"byte overflow", {{"small", 256}}, "/small: expected a non-negative integer in range"},
      {"float overflow", {{"speed", 1e300}}, "/speed: expected a finite number in range"},
      {"unknown enum name", {{"tint", "Hot"}}, "/tint: expected one of the names of Test.Tint (Warm, Cold), got \"Hot\""},
      {"short vector", {{"offset", {1, 2}}}, "/offset: expected an array of 3 numbers"},
      {"bad vector element", {{"offset", {1, "y", 3}}}, "/offset/1: expected a finite number"},
      {"zero quaternion", {{"turn", {0, 0, 0, 0}}}, "/turn: expected a non-zero quaternion"},
      {"custom codec", {{"ratio", 3}}, "/ratio: expected a fraction \"n/d\""},
      {"nested field", {{"plain", {{"label", 5}}}}, "/plain/label: expected a string, got 5"},
      {"list element", {{"list", {{{"count", "x"}}}}}, "/list/0/count: expected an integer"},
      {"unknown field", {{"sped", 1}}, "/sped: expected a field of Test.Holder"},
      {"missing node", {{"target", {{"ref", 9}}}}, "/target: expected the id of a node in this file, got 9"},
      {"wrong component", {{"lamp", {{"ref", 1}}}}, "/lamp: expected a reference to a Test.Lamp"},
      {"unknown component type", {{"lamp", {{"ref", 2}, {"component", "Nope"}}}}, "/lamp/component: expected a registered component type"},
      {"deep nesting", {{"plain", deep}}, "expected nesting at most 64 deep"},
      {"odd hex", {{"bytes", "abc"}}, "/bytes: expected a string of hex digits, two per byte"},
      {"not hex", {{"bytes", "0x"}}, "/bytes: expected a string of hex digits, two per byte"},
      {"signed hex", {{"bytes", "-1"}}, "/bytes: expected a string of hex digits, two per byte"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The log is shared by all cases, and without this entries[0] would be the error of the first
    // case each time.
    world.log().Clear();
    ReadContext ctx("Scenes/Test.json");
    // A new context can't resolve ids. Without this the reference cases would fail with the
    // message for a file that has no scene, not with the one expected.
    ctx.nodeById = context.nodeById;
    Holder fresh;
    // 1 is neither the member's initial value nor the registered default, so a field that was
    // reset instead of kept would show.
    fresh.speed = 1;
    fresh._count = 1;
    Json fields = c.fields;
    fields["name"] = "after";
    info().ReadFields(&fresh, fields, ctx);
    EXPECT_EQ(ctx.errorCount(), 1);
    // Stops the test on failure, as the next line reads the first entry.
    ASSERT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_THAT(world.log().entries[0].message, ::testing::HasSubstr(c.message));
    EXPECT_EQ(fresh.speed, 1);
    EXPECT_EQ(fresh._count, 1);
    EXPECT_TRUE(fresh.plain.label.empty());
    EXPECT_EQ(fresh.name, "after");
  }
}

TEST_F(ReflectionTest, RefsAndAssetsNeedASourceToResolveFrom) {
  // Has no nodeById, so even id 1, which the fixture's context resolves, is refused, and with a
  // message of its own. The field beside it is still read.
  ReadContext asset("Config/Game.json");
  info().ReadFields(holder, {{"target", {{"ref", 1}}}, {"name", "kept"}}, asset);
  EXPECT_EQ(asset.errorCount(), 1);
  EXPECT_TRUE(world.log().Contains("Config/Game.json: /target: expected no scene reference here"));
  EXPECT_EQ(holder->name, "kept");
}

TEST_F(ReflectionTest, BoundEventCallsRegisteredMethods) {
  // The throwing call stands between the other two, so the intensity checked below shows that a
  // failed call doesn't stop those after it. An empty "args" suits Throw, which takes none;
  // leaving "args" out, as in the last call, passes on what Invoke was given.
  Read({{"onUse",
         {{{"target", {{"ref", 2}, {"component", "Test.Lamp"}}}, {"method", "Label"}, {"args", {3, "x"}}},
          {{"target", {{"ref", 2}, {"component", "Test.Lamp"}}}, {"method", "Throw"}, {"args", Json::array()}},
          {{"target", {{"ref", 2}, {"component", "Test.Lamp"}}}, {"method", "SetIntensity"}}}}});
  ASSERT_EQ(context.errorCount(), 0);
  // The listener refers to this local, so it has to outlive each Invoke below.
  std::vector<float> seen;
  holder->onUse.AddListener(engine::Delegate<void(float)>([&](float v) { seen.push_back(v); }));
  holder->onUse.Invoke(0.75f);
  auto* lamp = lampNode->GetComponent<Lamp>();
  EXPECT_THAT(lamp->log, ::testing::ElementsAre("x3"));
  EXPECT_FLOAT_EQ(lamp->intensity, 0.75f);  // no "args": the event's argument
  EXPECT_THAT(seen, ::testing::ElementsAre(0.75f));
  EXPECT_TRUE(world.log().Contains("bound event call Test.Lamp.Throw: bulb"));

  engine::Object::Destroy(lamp);
  holder->onUse.Invoke(1.0f);  // a destroyed target is skipped
  EXPECT_THAT(seen, ::testing::ElementsAre(0.75f, 1.0f));
}

// A listener that empties the event mid-call: the others already due still run this time,
// and none runs the next.
TEST_F(ReflectionTest, ABoundEventClearedByAListenerStillRunsTheOthersDue) {
  std::vector<std::string> ran;
  holder->onUse.AddListener(engine::Delegate<void(float)>([&](float) { ran.push_back("first"); }));
  holder->onUse.AddListener(engine::Delegate<void(float)>([&](float) {
    ran.push_back("clears");
    holder->onUse.RemoveAllListeners();
  }));
  holder->onUse.AddListener(engine::Delegate<void(float)>([&](float) { ran.push_back("last"); }));
  // This call accounts for all three entries. If RemoveAllListeners took effect in the middle of
  // it, "last" would be lacking; if it had no effect, the second call would add more.
  holder->onUse.Invoke(1.0f);
  holder->onUse.Invoke(1.0f);
  EXPECT_THAT(ran, ::testing::ElementsAre("first", "clears", "last"));
}

TEST_F(ReflectionTest, BadBoundEventCallsAreSkippedAlone) {
  const Json lampRef = {{"ref", 2}, {"component", "Test.Lamp"}};
  // Four of the five calls are bad, each in its own way: an unknown method, one argument where two
  // are needed, no arguments though a single float can't fill Label's two parameters, and a text
  // for an int. The errors carry the call's position in the array, counted from 0.
  Read({{"onUse",
         {{{"target", lampRef}, {"method", "Fly"}},
          {{"target", lampRef}, {"method", "Label"}, {"args", {1}}},
          {{"target", lampRef}, {"method", "Label"}},
          {{"target", lampRef}, {"method", "Label"}, {"args", {"one", "x"}}},
          {{"target", lampRef}, {"method", "SetIntensity"}, {"args", {0.5}}}}}});
  EXPECT_EQ(context.errorCount(), 4);
  EXPECT_TRUE(world.log().Contains("/onUse/0/method: expected a method registered on Test.Lamp, got \"Fly\""));
  EXPECT_TRUE(world.log().Contains("/onUse/1/args: expected an array of the 2 arguments of Label"));
  EXPECT_TRUE(world.log().Contains("/onUse/2: expected \"args\" for Label"));
  EXPECT_TRUE(world.log().Contains("/onUse/3/args/0: expected an integer"));
  EXPECT_EQ(holder->onUse.GetPersistentEventCount(), 1u);
  // Passes 0, but the call that was kept has 0.5 stored, and stored arguments win over the
  // event's. A result of 0 would mean the call didn't run or took the wrong value.
  holder->onUse.Invoke(0);
  EXPECT_FLOAT_EQ(lampNode->GetComponent<Lamp>()->intensity, 0.5f);
}

}  // namespace
