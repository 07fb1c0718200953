/*
 * Keeps the process-wide tables of registered types and enums, and uses them to turn JSON into
 * object fields and back. A field codec for a plain class enters at ReadReflected, which finds the
 * TypeInfo and calls ReadFields; that matches each JSON key to a field and calls its read
 * function, which may come back here for a nested value. ReadContext goes along with the whole
 * descent, holding the path for messages and the error count by which ReadReflected judges
 * success. Types and enums have to be registered before a value of them is read, or the read ends
 * in an error.
 */
#include "engine/data/Reflection.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/data/Content.h"
#include "engine/data/RegisterFlags.h"

namespace engine {

namespace {

// The enums whose names may be joined with bars, consulted by both ReadEnum and WriteEnum. As a
// function-local static the list is built on first use, so an enum can be marked even from another
// file's static initialiser.
std::vector<std::type_index>& FlagEnums() {
  static std::vector<std::type_index> types;
  return types;
}

bool IsFlags(std::type_index type) {
  const auto& types = FlagEnums();
  return std::find(types.begin(), types.end(), type) != types.end();
}

// `types` owns the entries through unique_ptr, so a TypeInfo keeps its address while the vector
// grows and the plain pointers in the three maps stay valid. Short names map to a list because two
// full names may end alike: "engine.Node" and "game.Node" would both be filed under "Node".
struct Registry {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::unordered_map<std::string, TypeInfo*> byName;
  std::unordered_map<std::string, std::vector<TypeInfo*>> byShortName;
  std::unordered_map<std::type_index, TypeInfo*> byType;
  std::unordered_map<std::type_index, TypeRegistry::EnumInfo> enums;
};

Registry& registry() {
  static Registry r;
  return r;
}

// "engine.Node" gives "Node", and a name without a dot is returned whole. The result is a view
// into the argument, so it lives no longer than that text.
std::string_view LastPart(std::string_view name) {
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// A short, one-line picture of a bad value for error messages.
std::string Describe(const Json& value) {
  // The replace handler matters: by default dump throws on a string that is not valid UTF-8, and
  // reporting a bad value would then fail itself.
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  // A text of 41 characters becomes 37 plus three dots, so the result is at most 40 long.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

std::string WantedName(const std::type_info& type) {
  // Node is tested before the registry so that messages say plain "node" and not its registered
  // name.
  if (type == typeid(Node)) return "node";
  if (const TypeInfo* info = TypeRegistry::Find(type)) return info->name();
  return "scene object";
}

}  // namespace

// Marking the same enum again changes nothing, so registration may run more than once.
void MarkEnumAsFlags(std::type_index type) {
  if (!IsFlags(type)) FlagEnums().push_back(type);
}

// ----- contexts -----

bool ReadContext::CheckDepth() {
  // The limit counts steps of the path, not C++ calls: a value 64 steps down still passes, one at
  // 65 is refused.
  if (path_.size() <= MAX_DEPTH) return true;
  Error(fmt::format("expected nesting at most {} deep", MAX_DEPTH));
  return false;
}

std::string ReadContext::Path() const {
  if (path_.empty()) return "/";
  std::string text;
  for (const auto& step : path_) {
    text += '/';
    if (const auto* key = std::get_if<std::string_view>(&step)) {
      text += *key;
    } else {
      text += std::to_string(std::get<std::size_t>(step));
    }
  }
  return text;
}

bool ReadContext::Parse(std::string_view text, Json& out) {
  try {
    out = Json::parse(text);
    return true;
  } catch (const Json::parse_error& e) {
    // parse_error derives from Json::exception, so this handler has to stand before the general
    // one; it is the one with a byte position to report.
    Error(fmt::format("expected valid JSON, got a syntax error at byte {}", e.byte));
    return false;
  } catch (const Json::exception& e) {
    // Other faults carry no position: read again to find the keys and positions of the
    // containers open when the fault is met.
    struct Open {
      bool array;
      std::size_t index = 0;
      std::string key;
    };
    // A stack of the containers entered and not yet left, outermost first. When the second parse
    // throws, it still describes the place of the fault.
    std::vector<Open> open;
    const auto ended = [&open] {
      // Called once a value is complete, so an array's index is the number of elements finished,
      // which is also the index of the next one. In [1, 2, 1e999] two values end before the
      // overflow, giving index 2.
      if (!open.empty() && open.back().array) ++open.back().index;
    };
    try {
      const Json partial = Json::parse(text, [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
          case Json::parse_event_t::object_start: open.push_back({false, 0, {}}); break;
          case Json::parse_event_t::array_start: open.push_back({true, 0, {}}); break;
          case Json::parse_event_t::key: open.back().key = parsed.get<std::string>(); break;
          case Json::parse_event_t::object_end:
          case Json::parse_event_t::array_end:
            // The container is popped first, because the finished value is an element of its
            // parent and it is the parent's index that must advance.
            open.pop_back();
            ended();
            break;
          case Json::parse_event_t::value: ended(); break;
        }
        return true;
      });
    } catch (const Json::exception&) {
    }
    // The steps found are put on path_ only for the one message. They borrow key text from `open`,
    // so path_ has to be cut back to this depth before `open` goes out of scope.
    const std::size_t depth = path_.size();
    for (const auto& container : open) {
      if (container.array) {
        path_.emplace_back(container.index);
      } else if (!container.key.empty()) {
        // An object with no key read yet adds no step, so the path then ends at the object itself.
        path_.emplace_back(std::string_view(container.key));
      }
    }
    // "[json.exception.out_of_range.406] number overflow ...": the part after the tag.
    std::string_view what = e.what();
    if (const auto tag = what.find("] "); what.starts_with("[json.exception.") && tag != std::string_view::npos)
      what.remove_prefix(tag + 2);
    Error(fmt::format("expected valid JSON, got {}", what));
    path_.resize(depth);
    return false;
  }
}

bool ReadContext::Expected(std::string_view what, const Json& got) {
  Error(fmt::format("expected {}, got {}", what, Describe(got)));
  return false;
}

void ReadContext::Error(std::string_view message) {
  // The count is more than a statistic: ReadReflected compares it before and after to learn
  // whether a nested field failed.
  ++errors_;
  Log::Error(fmt::format("{}: {}: {}", file_, Path(), message));
}

// ----- types -----

TypeInfo::TypeInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

std::string_view TypeInfo::shortName() const { return LastPart(name_); }

// Empties the description for registering anew. The name and type stay, and so does the object, so
// pointers held by the registry remain good.
void TypeInfo::Clear() {
  make_ = nullptr;
  links_.clear();
  bases_.clear();
  fields_.clear();
  methods_.clear();
}

const TypeInfo::Link* TypeInfo::FindLink(std::type_index base) const {
  for (const auto& link : links_)
    if (link.base == base) return &link;
  return nullptr;
}

// Lists the type's own fields, then those of each base in depth-first order. Each field is paired
// with the address of the part of the object it belongs to: base.up turns the object's address
// into that of the base part, which may differ under multiple inheritance. Bases that are not
// registered contribute nothing.
std::vector<std::pair<const FieldInfo*, void*>> TypeInfo::Fields(void* self) const {
  std::vector<std::pair<const FieldInfo*, void*>> all;
  for (const auto& f : fields_) all.emplace_back(&f, self);
  for (const auto& base : bases_)
    if (const TypeInfo* info = TypeRegistry::Find(base.type))
      for (auto& entry : info->Fields(base.up(self))) all.push_back(entry);
  return all;
}

const FieldInfo* TypeInfo::FindOwnField(std::string_view name) const {
  for (const auto& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

// The type's own methods win over inherited ones of the same name, and bases are searched in
// order. The pointer returned is the one to call the method on, already moved to the base that
// declares it; both are null when nothing matches.
std::pair<const MethodInfo*, void*> TypeInfo::FindMethod(std::string_view name, void* self) const {
  for (const auto& m : methods_)
    if (m.name == name) return {&m, self};
  for (const auto& base : bases_)
    if (const TypeInfo* info = TypeRegistry::Find(base.type)) {
      auto found = info->FindMethod(name, base.up(self));
      if (found.first) return found;
    }
  return {nullptr, nullptr};
}

// Compares entries by address, which works because the registry keeps one TypeInfo per type. The
// walk goes through registered bases only, so a base missing from the registry cuts off what lies
// above it.
bool TypeInfo::IsA(const TypeInfo& other) const {
  if (this == &other) return true;
  for (const auto& base : bases_)
    if (const TypeInfo* info = TypeRegistry::Find(base.type); info && info->IsA(other)) return true;
  return false;
}

bool TypeInfo::ReadFields(void* self, const Json& fields, ReadContext& context) const {
  if (!fields.is_object()) return context.Expected(fmt::format("an object of {} fields", name_), fields);
  if (!context.CheckDepth()) return false;
  // Gathered once for the object and not again per key. Without bases it stays empty, since
  // FindOwnField then covers every field.
  const auto all = bases_.empty() ? std::vector<std::pair<const FieldInfo*, void*>>{} : Fields(self);
  for (const auto& [key, value] : fields.items()) {
    auto at = context.At(std::string_view(key));
    const FieldInfo* field = FindOwnField(key);
    void* target = self;
    if (!field) {
      for (const auto& [f, s] : all)
        if (f->name == key) {
          field = f;
          // An inherited field must be given the address of its base part, not `self`, or its read
          // function would work on the wrong memory.
          target = s;
          break;
        }
    }
    if (!field) {
      context.Error(fmt::format("expected a field of {}", name_));
      // An unknown key costs one error line, and the remaining fields are still read.
      continue;
    }
    // The outcome is not looked at here: a failed field has already been reported and counted, so
    // the method still returns true. Callers that care compare errorCount.
    field->read(value, target, context);
  }
  // Runs after the loop so that the hook sees all the values together, including when some of them
  // failed to read.
  if (afterDeserialize_) afterDeserialize_(self);
  return true;
}

Json TypeInfo::WriteFields(const void* self, WriteContext& context) const {
  Json out = Json::object();
  // Has to come before the fields are read, as the hook may update the very values about to be
  // written.
  if (beforeSerialize_) beforeSerialize_(const_cast<void*>(self));
  for (const auto& [field, target] : Fields(const_cast<void*>(self))) out[field->name] = field->write(target, context);
  return out;
}

void TypeInfo::ResetFields(void* self) const {
  // A field may have no reset function and is then left as it is; ClearFields expects a clear
  // function on each field.
  for (const auto& [field, target] : Fields(self))
    if (field->reset) field->reset(target);
}

void TypeInfo::ClearFields(void* self) const {
  for (const auto& [field, target] : Fields(self)) field->clear(target);
}

// ----- registry -----

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type) {
  auto& r = registry();
  if (auto it = r.byName.find(name); it != r.byName.end()) {
    // Registering the same pair again hands back the existing entry, so repeated registration is
    // harmless. One name for two types is a programming error and throws.
    if (it->second->type() != type) throw std::logic_error("type name registered twice: " + name);
    return *it->second;
  }
  // The name is new at this point, so finding the type means it already has another name. A type
  // keeps a single name because that is what gets written into files.
  if (auto it = r.byType.find(type); it != r.byType.end())
    throw std::logic_error(fmt::format("type {} registered again as {}", it->second->name(), name));
  auto& info = *r.types.emplace_back(std::make_unique<TypeInfo>(name, type));
  r.byName.emplace(name, &info);
  r.byShortName[std::string(LastPart(name))].push_back(&info);
  r.byType.emplace(type, &info);
  return info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& r = registry();
  if (auto it = r.byName.find(std::string(name)); it != r.byName.end()) return it->second;
  // The full name has been tried first. A short name counts only while exactly one type has it;
  // with two the answer is null, and IsAmbiguous lets a caller tell that from an unknown name.
  if (auto it = r.byShortName.find(std::string(name)); it != r.byShortName.end() && it->second.size() == 1)
    return it->second.front();
  return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto& r = registry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

bool TypeRegistry::IsAmbiguous(std::string_view name) {
  auto& r = registry();
  auto it = r.byShortName.find(std::string(name));
  return it != r.byShortName.end() && it->second.size() > 1 && !r.byName.contains(std::string(name));
}

// Registering an enum again replaces its names and values, unlike Add, which returns the entry it
// has.
void TypeRegistry::AddEnum(std::type_index type, EnumInfo info) { registry().enums.insert_or_assign(type, std::move(info)); }

const TypeRegistry::EnumInfo* TypeRegistry::FindEnum(std::type_index type) {
  auto& r = registry();
  auto it = r.enums.find(type);
  return it == r.enums.end() ? nullptr : &it->second;
}

// ----- codecs that need the registry -----

namespace detail {

bool ReadReflected(const std::type_info& type, void* object, const Json& value, ReadContext& context) {
  const TypeInfo* info = TypeRegistry::Find(type);
  if (!info) {
    context.Error("expected a registered type for this field (the field's type is not registered)");
    return false;
  }
  if (!value.is_object()) return context.Expected(fmt::format("an object of {} fields", info->name()), value);
  // ReadFields returns true even when single fields were refused, so the error count decides. One
  // bad nested field makes the whole value fail, and the caller can keep what it had before.
  const int before = context.errorCount();
  info->ReadFields(object, value, context);
  return context.errorCount() == before;
}

Json WriteReflected(const std::type_info& type, const void* object, WriteContext& context) {
  const TypeInfo* info = TypeRegistry::Find(type);
  return info ? info->WriteFields(object, context) : Json::object();
}

namespace {

// "A | B | C": each part a name of the enum, spaces around the bars allowed; false when a
// part is empty or unknown.
bool ReadFlagNames(const TypeRegistry::EnumInfo& info, std::string_view text, std::int64_t& value) {
  std::int64_t combined = 0;
  // The loop also runs with start equal to the size, so that a trailing bar yields an empty last
  // part and is refused: for "A|" the second round starts at 2, the size. With "A|B" start goes 0,
  // 2, 4 and the loop ends.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t bar = std::min(text.find('|', start), text.size());
    std::string_view part = text.substr(start, bar - start);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    const auto found = std::find_if(info.values.begin(), info.values.end(),
                                    [&](const auto& entry) { return entry.first == part; });
    if (part.empty() || found == info.values.end()) return false;
    combined |= found->second;
    start = bar + 1;
  }
  // Stored only when all parts are known, so a failed call leaves the caller's value alone.
  value = combined;
  return true;
}

}  // namespace

bool ReadEnum(const std::type_info& type, std::int64_t& value, const Json& json, ReadContext& context) {
  const auto* info = TypeRegistry::FindEnum(type);
  if (!info) {
    context.Error("expected a registered enum for this field (the field's enum is not registered)");
    return false;
  }
  if (json.is_string()) {
    // A whole name is matched first, which also serves flag enums with a name for a combination.
    // Splitting at bars is tried only for enums marked as flags.
    const std::string& text = json.get_ref<const std::string&>();
    for (const auto& [name, v] : info->values)
      if (name == text) return value = v, true;
    if (IsFlags(type) && text.find('|') != std::string::npos && ReadFlagNames(*info, text, value)) return true;
  }
  std::string names;
  for (const auto& [name, v] : info->values) names += (names.empty() ? "" : ", ") + name;
  return context.Expected(fmt::format("{} of {} ({})", IsFlags(type) ? "names joined by \"|\"" : "one of the names",
                                     info->name, names),
                         json);
}

Json WriteEnum(const std::type_info& type, std::int64_t value) {
  const auto* info = TypeRegistry::FindEnum(type);
  if (!info) return value;
  // An exact match wins, so a named combination is written by its own name and not taken apart.
  for (const auto& [name, v] : info->values)
    if (v == value) return name;
  if (IsFlags(type)) {
    // The single-bit names that make up the value, lowest first.
    std::string joined;
    std::int64_t covered = 0;
    for (const auto& [name, v] : info->values) {
      // Skips zero, names of more than one bit (v & (v - 1) is non-zero: 6 & 5 is 4), bits the
      // value lacks, and bits already named by an alias. With A=1, B=2, C=4 the value 5 gives "A |
      // C".
      if (v == 0 || (v & (v - 1)) != 0 || (value & v) != v || (covered & v)) continue;
      joined += (joined.empty() ? "" : " | ") + name;
      covered |= v;
    }
    // With those names the value 9 covers only bit 1, so the joined text would lose the 8; the
    // plain number is written instead.
    if (covered == value) return joined;
  }
  return value;
}

// `cast` stands in for the field's C++ type, which is known only in the template that calls this:
// it answers null when an object is not of that type. `found` is set at the very end, so it is
// null after any error.
bool ReadSceneRef(const Json& value, ReadContext& context, Object*& found, Object* (*cast)(Object*),
                  const std::type_info& wanted) {
  found = nullptr;
  if (value.is_null()) return true;
  const std::string expected = fmt::format("{{\"ref\": id}} of a {} or null", WantedName(wanted));
  if (!value.is_object()) return context.Expected(expected, value);
  auto id = value.find("ref");
  const auto number = id == value.end() ? std::nullopt : Int64Of(*id);
  if (!number) return context.Expected(expected, value);
  if (!context.nodeById) {
    context.Error("expected no scene reference here: only scene files hold them");
    return false;
  }
  Node* node = context.nodeById(*number);
  if (!node) return context.Expected("the id of a node in this file", *id);
  Object* target = node;
  if (auto component = value.find("component"); component != value.end()) {
    auto at = context.At(std::string_view("component"));
    const TypeInfo* type = component->is_string() ? TypeRegistry::Find(component->get_ref<const std::string&>()) : nullptr;
    if (!type) return context.Expected("a registered component type", *component);
    target = nullptr;
    for (const auto& c : node->components()) {
      const TypeInfo* actual = TypeRegistry::Of(*c);
      // Components no longer alive are passed over. IsA lets a base type's name find a derived
      // component, and the first match in the node's order is taken.
      if (c->IsAlive() && actual && actual->IsA(*type)) {
        target = c.get();
        break;
      }
    }
    if (!target) return context.Expected(fmt::format("a node with a {} component", type->name()), value);
  } else if (!cast(node)) {
    // {"ref": id} for a component field: the first component of the field's type.
    target = nullptr;
    for (const auto& c : node->components())
      if (c->IsAlive() && cast(c.get())) {
        target = c.get();
        break;
      }
  }
  // A component found by name need not suit the field: an Animation named for an Animator field
  // exists on the node but fails the cast here.
  if (!target || !cast(target))
    return context.Expected(fmt::format("a reference to a {}", WantedName(wanted)), value);
  found = target;
  return true;
}

Json WriteSceneRef(const Object* object, WriteContext& context) {
  if (!object || !context.refFor) return nullptr;
  return context.refFor(*object);
}

bool ReadAssetRef(const Json& value, ReadContext& context, std::shared_ptr<Asset>& found, AssetKind kind) {
  found = nullptr;
  if (value.is_null()) return true;
  auto path = value.is_object() ? value.find("asset") : value.end();
  if (!value.is_object() || path == value.end() || !path->is_string())
    return context.Expected("{\"asset\": path} or null", value);
  const auto& text = path->get_ref<const std::string&>();
  // The reader's own source goes first, and the current Content is asked only when none is set.
  if (context.assetByPath) {
    found = context.assetByPath(text, kind);
  } else if (Content* content = Content::TryCurrent()) {
    found = content->LoadAsset(text, kind);
  } else {
    context.Error("expected no asset reference here: there is no content folder to load it from");
    return false;
  }
  if (!found) return context.Expected(kind == AssetKind::Config ? "the path of a configuration asset" : "the path of an asset", *path);
  return true;
}

Json WriteAssetRef(const Asset* asset) {
  if (!asset) return nullptr;
  return Json{{"asset", asset->path()}};
}

// Elements are written to `out` as they are read, so a failure at the third leaves two already
// changed. Callers pass a local array and copy it over on success.
bool ReadFloats(const Json& value, ReadContext& context, float* out, int count, const char* expected) {
  if (!value.is_array() || value.size() != static_cast<std::size_t>(count)) return context.Expected(expected, value);
  for (int i = 0; i < count; ++i) {
    auto at = context.At(static_cast<std::size_t>(i));
    if (!FieldCodec<float>::Read(value[static_cast<std::size_t>(i)], out[i], context)) return false;
  }
  return true;
}

}  // namespace detail

bool FieldCodec<Quaternion>::Read(const Json& json, Quaternion& value, ReadContext& context) {
  if (json.is_object() && json.contains("euler")) {
    auto at = context.At(std::string_view("euler"));
    float e[3];
    if (!detail::ReadFloats(json["euler"], context, e, 3, "an array of 3 angles in degrees")) return false;
    value = QuaternionEuler(Vector3(e[0], e[1], e[2]));
    return true;
  }
  float q[4];
  if (!detail::ReadFloats(json, context, q, 4, "a quaternion [x, y, z, w] or {\"euler\": [x, y, z]}")) return false;
  // The constructor takes w first while the file has it last, hence q[3] in front.
  const Quaternion read(q[3], q[0], q[1], q[2]);
  // A zero quaternion is no rotation at all; normalising it would give NaNs.
  const float length2 = glm::dot(read, read);
  if (length2 < 1e-12f) return context.Expected("a non-zero quaternion", json);
  // Unit quaternions are kept bit for bit, so a file written back reads the same.
  value = std::fabs(length2 - 1.0f) < 1e-6f ? read : glm::normalize(read);
  return true;
}

Json FieldCodec<Quaternion>::Write(const Quaternion& value, WriteContext&) {
  return Json::array({value.x, value.y, value.z, value.w});
}

bool FieldCodec<std::vector<std::byte>>::Read(const Json& json, std::vector<std::byte>& value,
                                              ReadContext& context) {
  constexpr const char* expected = "a string of hex digits, two per byte";
  if (!json.is_string()) return context.Expected(expected, json);
  const std::string& text = json.get_ref<const std::string&>();
  // An odd length is refused up front, since the halving below would silently drop the last digit.
  if (text.size() % 2 != 0) return context.Expected(expected, json);
  value.resize(text.size() / 2);
  for (std::size_t i = 0; i < value.size(); ++i) {
    unsigned byte = 0;
    const char* first = text.data() + 2 * i;
    const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
    // from_chars also succeeds on a single digit, as in "1g", so the end pointer is checked to be
    // sure both characters were used.
    if (error != std::errc() || end != first + 2) return context.Expected(expected, json);
    value[i] = static_cast<std::byte>(byte);
  }
  return true;
}

Json FieldCodec<std::vector<std::byte>>::Write(const std::vector<std::byte>& value, WriteContext&) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text(value.size() * 2, '0');
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto byte = std::to_integer<unsigned>(value[i]);
    // The high half comes first, in the order Read expects: 0x1a gives digits[1] and digits[10],
    // "1a".
    text[2 * i] = digits[byte >> 4];
    text[2 * i + 1] = digits[byte & 15];
  }
  return text;
}

}  // namespace engine
