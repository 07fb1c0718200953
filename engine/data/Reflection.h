#pragma once
// Reflection: each class that content sets up (components, configuration assets, plain
// serializable types, graph nodes) registers once with its serialized fields and with the
// methods an editor-bound event may call. Scene files, configuration assets and graph files
// all create objects by type name and set their fields through it.
//
// Names: a type registers under its qualified name with dots, "Roadmoor.Car.CarConfig"
// (C++ Roadmoor::Car::CarConfig). The last part alone, "CarConfig", finds it too while no
// other registered type has that last part.
//
// Registration is explicit: each library offers one Register...Types() function that its
// users (the app, tests) call, and that function calls Reflect<T>(name) for each type.
// Static registration objects are not used: the linker drops object files of a static
// library that nothing references, and their order of construction is unspecified.
// Registering a type again re-describes it, so calling a Register...Types() twice is harmless.
//
//   class Lamp : public engine::Component {
//    public:
//     static void Describe(engine::TypeBuilder<Lamp>& t) {   // called by Reflect; sees private fields
//       t.Field("_intensity", &Lamp::_intensity, 1.0f).Method("Toggle", &Lamp::Toggle);
//     }
//    private:
//     float _intensity = 1.0f;
//   };
//   engine::Reflect<Lamp>("Roadmoor.Lamp");                   // or Reflect<T>(name).Field(...)
//
// A type's fields include those of the registered bases it names with Base<B>(); Create<B>()
// makes an instance seen as any base it names, or as Object, Component or Asset.
// Main thread only, like the rest of the engine.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/FieldCodec.h"

namespace engine {

// One serialized field, type-erased. `object` points at the declaring type.
struct FieldInfo {
  std::string name;
  // False (after one error) when the value does not fit; the field then keeps its value.
  std::function<bool(const Json& value, void* object, ReadContext& context)> read;
  std::function<Json(const void* object, WriteContext& context)> write;
  // Sets the registered default; empty when the field has none.
  std::function<void(void* object)> reset;
  // Sets the value-initialised value, dropping what the field holds (assets, references).
  std::function<void(void* object)> clear;
};

// One method an editor-bound event may call, with its parameters' codecs.
struct MethodInfo {
  struct Param {
    std::type_index type;
    // A freshly read argument, or null after an error.
    std::function<std::shared_ptr<void>(const Json& value, ReadContext& context)> read;
  };
  std::string name;
  std::vector<Param> params;
  // args[i] points at a value of params[i].type.
  std::function<void(void* object, void* const* args)> invoke;
};

template <class T>
class TypeBuilder;
template <class T>
TypeBuilder<T>& Reflect(std::string name);

class TypeInfo {
 public:
  TypeInfo(std::string name, std::type_index type);

  [[nodiscard]] const std::string& name() const { return name_; }
  // The part after the last dot.
  [[nodiscard]] std::string_view shortName() const;
  [[nodiscard]] std::type_index type() const { return type_; }

  // Fields of this type, then of its registered bases (nearest base first).
  [[nodiscard]] std::vector<std::pair<const FieldInfo*, void*>> Fields(void* self) const;
  [[nodiscard]] const FieldInfo* FindOwnField(std::string_view name) const;
  // The method and the object to call it on, looked up in this type then its bases.
  [[nodiscard]] std::pair<const MethodInfo*, void*> FindMethod(std::string_view name, void* self) const;
  // This type, or one of its registered bases, is `other`.
  [[nodiscard]] bool IsA(const TypeInfo& other) const;

  // A new instance seen as B (null when the type is abstract, not default-constructible or
  // not a B). The registered defaults are applied.
  template <class B>
  [[nodiscard]] std::unique_ptr<B> Create() const {
    const Link* link = FindLink(typeid(B));
    if (!link || !make_) return nullptr;
    void* self = make_();
    ResetFields(self);
    return std::unique_ptr<B>(static_cast<B*>(link->up(self)));
  }
  template <class B>
  [[nodiscard]] bool CanCreate() const {
    return make_ && FindLink(typeid(B));
  }
  // The object as this type, given as one of the bases Create knows; null when it is not.
  template <class B>
  [[nodiscard]] void* Self(B& object) const {
    const Link* link = FindLink(typeid(B));
    return link ? link->down(&object) : nullptr;
  }

  // Reads {"field": value, ...} into the object; each bad field gives one error and is
  // skipped. False when `fields` is not an object.
  bool ReadFields(void* self, const Json& fields, ReadContext& context) const;
  [[nodiscard]] Json WriteFields(const void* self, WriteContext& context) const;
  void ResetFields(void* self) const;
  void ClearFields(void* self) const;

 private:
  template <class T>
  friend class TypeBuilder;
  template <class T>
  friend TypeBuilder<T>& Reflect(std::string name);
  struct Link {
    std::type_index base;
    void* (*up)(void*);
    void* (*down)(void*);
  };
  struct BaseType {
    std::type_index type;
    void* (*up)(void*);
  };
  [[nodiscard]] const Link* FindLink(std::type_index base) const;
  void Clear();

  std::string name_;
  std::type_index type_;
  void* (*make_)() = nullptr;
  std::vector<Link> links_;        // bases an instance can be seen as
  std::vector<BaseType> bases_;    // registered bases whose fields and methods it has
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
  // The type's OnBeforeSerialize, run before WriteFields reads its fields, and its
  // OnAfterDeserialize, run after ReadFields wrote them; for types that keep a working form
  // of what they store.
  void (*beforeSerialize_)(void*) = nullptr;
  void (*afterDeserialize_)(void*) = nullptr;
};

class TypeRegistry {
 public:
  // By qualified name, else by unique short name; null when unknown or ambiguous.
  [[nodiscard]] static const TypeInfo* Find(std::string_view name);
  [[nodiscard]] static const TypeInfo* Find(std::type_index type);
  // The registered type of the object's dynamic type.
  [[nodiscard]] static const TypeInfo* Of(const Object& object) { return Find(typeid(object)); }
  // Whether a short name matches more than one type (for error messages).
  [[nodiscard]] static bool IsAmbiguous(std::string_view name);

  // Used by TypeBuilder and RegisterEnum.
  static TypeInfo& Add(std::string name, std::type_index type);
  struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, std::int64_t>> values;
  };
  static void AddEnum(std::type_index type, EnumInfo info);
  [[nodiscard]] static const EnumInfo* FindEnum(std::type_index type);
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // A serialized field; with a default, Create sets it and the field reads as that default
  // when a file leaves it out.
  template <class V>
  TypeBuilder& Field(std::string name, V T::*member) {
    info_.fields_.push_back(MakeField(std::move(name), member, {}));
    return *this;
  }
  template <class V, class D>
  TypeBuilder& Field(std::string name, V T::*member, D&& defaultValue) {
    info_.fields_.push_back(MakeField(std::move(name), member,
                                      [member, value = V(std::forward<D>(defaultValue))](void* self) {
                                        static_cast<T*>(self)->*member = value;
                                      }));
    return *this;
  }

  // A method an editor-bound event may call; its parameters must have a FieldCodec.
  template <class C, class R, class... P>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Method(std::string name, R (C::*method)(P...)) {
    MethodInfo m{std::move(name), {MethodInfo::Param{typeid(std::decay_t<P>), &ReadArg<std::decay_t<P>>}...}, {}};
    m.invoke = [method](void* self, void* const* args) {
      Call(static_cast<T*>(self), method, args, std::index_sequence_for<P...>{});
    };
    info_.methods_.push_back(std::move(m));
    return *this;
  }

  // A base whose registered fields and methods this type shares, and as which Create can
  // make it. B need not be registered (a graph node base, say).
  template <class B>
    requires std::is_base_of_v<B, T>
  TypeBuilder& Base() {
    AddLink<B>();
    info_.bases_.push_back({typeid(B), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); }});
    return *this;
  }

  [[nodiscard]] TypeInfo& info() { return info_; }

 private:
  template <class B>
  void AddLink() {
    for (const auto& link : info_.links_)
      if (link.base == typeid(B)) return;
    info_.links_.push_back({typeid(B), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); },
                            [](void* base) -> void* { return static_cast<T*>(static_cast<B*>(base)); }});
  }

  template <class V>
  static FieldInfo MakeField(std::string name, V T::*member, std::function<void(void*)> reset) {
    FieldInfo f;
    f.name = std::move(name);
    f.read = [member](const Json& value, void* self, ReadContext& context) {
      V read = static_cast<T*>(self)->*member;
      if (!FieldCodec<V>::Read(value, read, context)) return false;
      static_cast<T*>(self)->*member = std::move(read);
      return true;
    };
    f.write = [member](const void* self, WriteContext& context) {
      return FieldCodec<V>::Write(static_cast<const T*>(self)->*member, context);
    };
    f.reset = std::move(reset);
    f.clear = [member](void* self) { static_cast<T*>(self)->*member = V{}; };
    return f;
  }

  template <class V>
  static std::shared_ptr<void> ReadArg(const Json& value, ReadContext& context) {
    auto arg = std::make_shared<V>();
    if (!FieldCodec<V>::Read(value, *arg, context)) return nullptr;
    return arg;
  }

  template <class M>
  struct MethodArgs;
  template <class C, class R, class... P>
  struct MethodArgs<R (C::*)(P...)> {
    using type = std::tuple<P...>;
  };
  template <class M, std::size_t I>
  using ParamAt = std::tuple_element_t<I, typename MethodArgs<M>::type>;
  template <class M, std::size_t... I>
  static void Call(T* self, M method, [[maybe_unused]] void* const* args, std::index_sequence<I...>) {
    (self->*method)(*static_cast<std::decay_t<ParamAt<M, I>>*>(args[I])...);
  }

  friend TypeBuilder<T>& Reflect<T>(std::string name);
  TypeInfo& info_;
};

// Registers T under its qualified name (see the top of this file), runs T::Describe when T
// has one, and returns the builder for more fields. Registering a name again for another
// C++ type is a program error (std::logic_error).
template <class T>
TypeBuilder<T>& Reflect(std::string name) {
  TypeInfo& info = TypeRegistry::Add(std::move(name), typeid(T));
  info.Clear();
  static std::unique_ptr<TypeBuilder<T>> builder;
  builder = std::make_unique<TypeBuilder<T>>(info);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    info.make_ = []() -> void* { return new T(); };
  builder->template AddLink<T>();
  if constexpr (std::is_base_of_v<Object, T>) builder->template AddLink<Object>();
  if constexpr (std::is_base_of_v<Component, T>) builder->template AddLink<Component>();
  if constexpr (std::is_base_of_v<Asset, T>) builder->template AddLink<Asset>();
  info.beforeSerialize_ = nullptr;
  info.afterDeserialize_ = nullptr;
  // Components hear it from the scene writer (SerializationCallbackReceiver.h).
  if constexpr (!std::is_base_of_v<Component, T> && requires(T& t) { t.OnBeforeSerialize(); })
    info.beforeSerialize_ = [](void* self) { static_cast<T*>(self)->OnBeforeSerialize(); };
  if constexpr (requires(T& t) { t.OnAfterDeserialize(); })
    info.afterDeserialize_ = [](void* self) { static_cast<T*>(self)->OnAfterDeserialize(); };
  if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) T::Describe(*builder);
  return *builder;
}

// Registers an enum's names for fields of that type: RegisterEnum<Mode>("Roadmoor.Mode",
// {{"Walk", Mode::Walk}, {"Drive", Mode::Drive}}).
template <class E>
  requires std::is_enum_v<E>
void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
  TypeRegistry::EnumInfo info{std::move(name), {}};
  for (const auto& [n, v] : values) info.values.emplace_back(n, static_cast<std::int64_t>(v));
  TypeRegistry::AddEnum(typeid(E), std::move(info));
}

}  // namespace engine
